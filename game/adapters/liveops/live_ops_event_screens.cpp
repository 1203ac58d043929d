/*
 * Opens the screen that belongs to an event's kind and keeps the windows manager's copied screens
 * in step with the current event. Openers and templates sit in two separate tables keyed by the
 * kind's number, so a kind has to be entered in both to be opened and to have a screen to copy.
 * Template lookups go through the current kind and remember which kind was served. Follow has to
 * be called after the current event may have changed, because a lookup alone does not drop screens
 * copied earlier.
 */
#include "game/adapters/liveops/live_ops_event_screens.h"

#include "game/rules/model/rules_services.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"

namespace Harrowdeck::Adapters::LiveOps {

using ::LiveOps::LiveOpsScreenPlacement;
using ::LiveOps::OpenPlacement;

OpenPlacement OpenPlacementOf(LiveOpsScreenPlacement placement) {
    switch (placement) {
        case LiveOpsScreenPlacement::Tutorial:
        case LiveOpsScreenPlacement::RewardPopup:
            return OpenPlacement::none;
        case LiveOpsScreenPlacement::GameScreen:
            return OpenPlacement::g_event_gamescreen;
        case LiveOpsScreenPlacement::WinScreen:
            return OpenPlacement::g_event_winscreen;
        case LiveOpsScreenPlacement::Banner:
            return OpenPlacement::g_event_banner_active;
        case LiveOpsScreenPlacement::LoseScreen:
            return OpenPlacement::g_event_losescreen;
        case LiveOpsScreenPlacement::Deeplink:
            return OpenPlacement::g_event_deeplink;
        default:
            throw Quillfern::Core::ArgumentOutOfRangeException("placement");
    }
}

LiveOpsEventScreens LiveOpsEventScreens::Default() {
    LiveOpsEventScreens screens;
    // One line per event screen the app carries; a kind without a line opens nothing and is reported.
    screens.Register(::LiveOps::LiveOpsEventType::map, OpenerOf<::LiveOps::LiveOpsMapScreenVc>());
    screens.Register(::LiveOps::LiveOpsEventType::postcard, OpenerOf<::LiveOps::Postcard::PostcardScreenVc>());
    return screens;
}

void LiveOpsEventScreens::Register(::LiveOps::LiveOpsEventType kind, Opener opener) {
    // A second call for the same kind replaces the first. An empty opener may be stored too: Has
    // then answers true, but Open treats the kind as having no screen.
    _screens[static_cast<int>(kind)] = std::move(opener);
}

bool LiveOpsEventScreens::Open(int eventType, Quillfern::UI::WindowsManager& windows, LiveOpsScreenPlacement placement,
                               Core::IGameAnalytics* reporter) const {
    const auto screen = _screens.find(eventType);
    if (screen == _screens.end() || !screen->second) {
        if (reporter) {
            reporter->SendGameHandledException("liveops", Core::ExceptionReason::invalid_usage, "event_screen",
                                               "no event screen for the event type " + std::to_string(eventType));
        }
        return false;
    }
    ::LiveOps::EventScreenSettings settings;
    settings.CurrentPage = -1;
    // Throws for a placement outside the table. This runs only after an opener was found, so an
    // unregistered kind returns false whatever the placement is.
    settings.Placement = OpenPlacementOf(placement);
    // The two similar names hold different values: Placement is the translated analytics
    // placement, OpenPlacement the number of the original screen placement.
    settings.OpenPlacement = static_cast<std::int32_t>(placement);
    return screen->second(windows, settings);
}

void LiveOpsEventScreenTemplates::Add(::LiveOps::LiveOpsEventType kind,
                                      std::shared_ptr<Quillfern::UI::UiSceneSettingsBase> templates) {
    _templates[static_cast<int>(kind)] = std::move(templates);
}

const Quillfern::UI::UiSceneSettingsBase* LiveOpsEventScreenTemplates::Current() const {
    const auto kind = _currentKind ? _currentKind() : std::nullopt;
    if (!kind) return nullptr;
    const auto found = _templates.find(*kind);
    return found == _templates.end() ? nullptr : found->second.get();
}

Quillfern::UI::AbstractWindowViewController* LiveOpsEventScreenTemplates::GetViewController(std::type_index type,
                                                                                            bool isTablet) const {
    const auto* templates = Current();
    auto* found = templates ? templates->GetViewController(type, isTablet) : nullptr;
    // Recorded only when a template was really handed out. A failed lookup leaves the earlier kind
    // in place, so copies made for it can still be dropped.
    if (found) _servedKind = _currentKind();
    return found;
}

Quillfern::UI::AbstractWindowView* LiveOpsEventScreenTemplates::GetView(
    std::type_index type, bool isTablet, Quillfern::UI::QuillScreenOrientation orientation) const {
    const auto* templates = Current();
    auto* found = templates ? templates->GetView(type, isTablet, orientation) : nullptr;
    if (found) _servedKind = _currentKind();
    return found;
}

void LiveOpsEventScreenTemplates::Follow(const std::shared_ptr<LiveOpsEventScreenTemplates>& self,
                                         Quillfern::UI::WindowsManager& windows) {
    // With nothing served there are no copies to drop, so the manager is left alone.
    if (!self || !self->_servedKind) return;
    const auto kind = self->_currentKind ? self->_currentKind() : std::nullopt;
    // Compares optionals, so an event that has ended (none against a served kind) counts as a
    // change too.
    if (kind == self->_servedKind) return;
    // Cleared before the settings go back in, so that a lookup from then on can record the new
    // kind without being wiped.
    self->_servedKind.reset();
    windows.RemoveSceneSettings(self);
    windows.AddUiSceneSettings(self);
}

}  // namespace Harrowdeck::Adapters::LiveOps
