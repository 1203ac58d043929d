#pragma once
// What the game implements so that the framework can reach it. The framework
// only calls these; the game decides what each does.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/event/event_records.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Events::Core {

class IEventsAdapterUi {
public:
    virtual ~IEventsAdapterUi() = default;
    // The window manager the framework opens its screens and popups with.
    virtual UI::IWindowsManager* GetWindowsManager() = 0;
    virtual void OpenStartScreen() = 0;
    virtual void ReturnToWinScreen() = 0;
};

class IEventsAdapterLevels {
public:
    virtual ~IEventsAdapterLevels() = default;
    // Ordinary games won so far, and its change notice (new count).
    [[nodiscard]] virtual std::uint32_t CompletedLevelsCount() const = 0;
    virtual Quillfern::Core::Event<std::uint32_t>& CompletedLevelsCountChanged() = 0;
    virtual Quillfern::Core::Event<>& ActiveVariantsChanged() = 0;
    [[nodiscard]] virtual int GetSegment() const = 0;
    [[nodiscard]] virtual int GetSegmentationParameter(std::uint32_t eventTypeId) const = 0;
    // The balance variant chosen by the game.
    [[nodiscard]] virtual std::uint32_t GetActiveVariant(std::uint32_t eventTypeId) const = 0;
    // Starts the event level described by the request.
    virtual void RequestLevelStart(const EventPlayRequest& request) = 0;
};

class IEventsAdapterTutorial {
public:
    virtual ~IEventsAdapterTutorial() = default;
    [[nodiscard]] virtual bool IsTutorialCompleted() const = 0;
    virtual Quillfern::Core::Event<>& TutorialCompleted() = 0;
};

class IEventsAdapterBannerType {
public:
    virtual ~IEventsAdapterBannerType() = default;
    // The banner style the game shows; nothing or empty is the standard one.
    [[nodiscard]] virtual std::optional<std::string> GetBannerType() const = 0;
};

class IEventsAdapterRewards {
public:
    virtual ~IEventsAdapterRewards() = default;
    [[nodiscard]] virtual bool CanShowReward(EventsRewardType type) const = 0;
    // Credits the rewards to the player.
    virtual void ClaimRewards(const std::vector<EventsReward>& rewards) = 0;
};

}  // namespace Quillfern::Events::Core
