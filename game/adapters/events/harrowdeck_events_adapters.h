#pragma once
// The small adapters of the live-event framework: navigation, the tutorial
// state, the banner type and rewards.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/adapters/events/events_host_scenes.h"
#include "sdk/core/event.h"
#include "sdk/events/core/event/i_events_adapters.h"

namespace Harrowdeck::Core::Tutorial {
class TutorialProvider;
}
namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Adapters::Events {

class HarrowdeckEventsAdapterLevels;

// The event type ids the game knows, and their placements.
inline constexpr std::uint32_t PreparationEventType = 101;
inline constexpr std::uint32_t StoryBookEventType = 103;
inline constexpr std::uint32_t BramblerunEventType = 106;
// "event_preparation", "storybook", "bramble_run"; none for other types.
std::optional<std::string> EventTypePlacement(std::uint32_t eventType);

class HarrowdeckEventsAdapterUi final : public Quillfern::Events::Core::IEventsAdapterUi {
public:
    // `windows`: the application's windows manager (may be null).
    HarrowdeckEventsAdapterUi(Quillfern::UI::IWindowsManager* windows, const HarrowdeckEventsAdapterLevels& levels,
                              EventsHostScenes scenes)
        : _windows(windows), _levels(levels), _scenes(std::move(scenes)) {}
    Quillfern::UI::IWindowsManager* GetWindowsManager() override { return _windows; }
    void OpenStartScreen() override;
    void ReturnToWinScreen() override;

private:
    void SetPlacement() const;

    Quillfern::UI::IWindowsManager* _windows;
    const HarrowdeckEventsAdapterLevels& _levels;
    EventsHostScenes _scenes;
};

class HarrowdeckEventsAdapterTutorial final : public Quillfern::Events::Core::IEventsAdapterTutorial {
public:
    explicit HarrowdeckEventsAdapterTutorial(std::shared_ptr<Core::Tutorial::TutorialProvider> tutorial)
        : _tutorial(std::move(tutorial)) {}
    [[nodiscard]] bool IsTutorialCompleted() const override;
    Quillfern::Core::Event<>& TutorialCompleted() override { return _completed; }
    // The first-launch tutorial is finished.
    void InvokeTutorialComplete() { _completed.Raise(); }

private:
    std::shared_ptr<Core::Tutorial::TutorialProvider> _tutorial;
    Quillfern::Core::Event<> _completed;
};

class HarrowdeckEventsAdapterBannerType final : public Quillfern::Events::Core::IEventsAdapterBannerType {
public:
    // The standard banner.
    [[nodiscard]] std::optional<std::string> GetBannerType() const override { return std::nullopt; }
};

class HarrowdeckEventsAdapterRewards final : public Quillfern::Events::Core::IEventsAdapterRewards {
public:
    // `rewardedAdsEnabled`: the ads facade's rewarded-ads switch; none counts as off.
    explicit HarrowdeckEventsAdapterRewards(std::function<bool()> rewardedAdsEnabled)
        : _rewardedAdsEnabled(std::move(rewardedAdsEnabled)) {}
    // Hints only while rewarded ads are on; every other reward always.
    [[nodiscard]] bool CanShowReward(Quillfern::Events::Core::EventsRewardType type) const override;
    // The event types grant their rewards themselves: nothing is credited here.
    void ClaimRewards(const std::vector<Quillfern::Events::Core::EventsReward>& rewards) override;

private:
    std::function<bool()> _rewardedAdsEnabled;
};

}  // namespace Harrowdeck::Adapters::Events
