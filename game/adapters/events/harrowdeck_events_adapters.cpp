/*
 * Answers the framework's navigation, tutorial and reward calls through optional host hooks. Both
 * navigation methods set the placement of the held request before they switch screens; an unset
 * hook is skipped.
 */
#include "game/adapters/events/harrowdeck_events_adapters.h"

#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/rules/model/tutorial_provider.h"

namespace Harrowdeck::Adapters::Events {

std::optional<std::string> EventTypePlacement(std::uint32_t eventType) {
    // Only the known event types have a screen of their own in the menu.
    const auto game = EventTypeGameOf(eventType);
    if (!game.MenuScreen) return std::nullopt;
    return game.Placement;
}

// Without a request, a hook or a known event type the call is skipped, so the scene's current
// placement is left as it was.
void HarrowdeckEventsAdapterUi::SetPlacement() const {
    const auto& request = _levels.PlayRequest();
    if (!request || !_scenes.SetCurrentPlacement) return;
    if (const auto placement = EventTypePlacement(request->EventType)) _scenes.SetCurrentPlacement(*placement);
}

void HarrowdeckEventsAdapterUi::OpenStartScreen() {
    SetPlacement();
    if (_scenes.OpenStartScreen) _scenes.OpenStartScreen();
}

void HarrowdeckEventsAdapterUi::ReturnToWinScreen() {
    SetPlacement();
    // The start screen is the fallback for an unset hook or one that returns false.
    if (_scenes.BackInGameScene && _scenes.BackInGameScene()) return;
    if (_scenes.OpenStartScreen) _scenes.OpenStartScreen();
}

bool HarrowdeckEventsAdapterTutorial::IsTutorialCompleted() const {
    return _tutorial && _tutorial->IsTutorialCompleted();
}

bool HarrowdeckEventsAdapterRewards::CanShowReward(Quillfern::Events::Core::EventsRewardType type) const {
    if (type != Quillfern::Events::Core::EventsRewardType::Hints) return true;
    // The switch is asked on each call and not cached, so a change in it shows at the next query.
    return _rewardedAdsEnabled && _rewardedAdsEnabled();
}

void HarrowdeckEventsAdapterRewards::ClaimRewards(const std::vector<Quillfern::Events::Core::EventsReward>&) {}

}  // namespace Harrowdeck::Adapters::Events
