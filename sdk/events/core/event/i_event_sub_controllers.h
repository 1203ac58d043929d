#pragma once
// The sub-controllers an event type reaches through its initialization data,
// as far as the events controller calls them at start-up. Each is built by
// its own module of the framework and implements the contract here.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/event/i_events_adapters.h"

namespace Quillfern::Native {
class IQuillAppController;
class IQuillUtils;
class IQuillZendesk;
}  // namespace Quillfern::Native

namespace Quillfern::Awards {
class AwardsManager;
}

namespace Quillfern::Events::Core {

class EventCoreSettingsSceneScriptable;
class IEventStartCondition;
class EventCoreSettingsUiScriptable;

// The packages service (downloads, cache, readers).
class ISubControllerPackages {
public:
    virtual ~ISubControllerPackages() = default;
    // `utilities` gives the free disk space.
    virtual void Initialize(Native::IQuillAppController& appController, Native::IQuillUtils& utilities) = 0;
};

// The framework's windows and popups, through the game's window manager.
class ISubControllerUi {
public:
    virtual ~ISubControllerUi() = default;
    virtual void Initialize(EventCoreSettingsSceneScriptable& scene, EventCoreSettingsUiScriptable& ui,
                            IEventsAdapterUi& adapterUi, Native::IQuillZendesk& zendesk) = 0;
    // Asks the game for a popup pass (the event types' TryShowPopup).
    virtual void RequestShowPopup() const {}
};

class ISubControllerLocalization {
public:
    virtual ~ISubControllerLocalization() = default;
    virtual void Initialize() = 0;
};

class ISubControllerThemes {
public:
    virtual ~ISubControllerThemes() = default;
    virtual void Initialize() = 0;
};

class ISubControllerStartConditions {
public:
    virtual ~ISubControllerStartConditions() = default;
    virtual void Initialize(Native::IQuillAppController& appController, IEventsAdapterTutorial& tutorial,
                            IEventsAdapterLevels& levels) = 0;
    // The condition objects of one event's start-condition map (kind ->
    // parameter); nothing for a missing or empty map.
    [[nodiscard]] virtual std::optional<std::vector<std::shared_ptr<IEventStartCondition>>> GetConditions(
        const std::optional<std::map<std::uint32_t, std::uint32_t>>& /*conditions*/, std::uint32_t /*eventType*/,
        std::uint32_t /*eventId*/) const {
        return std::nullopt;
    }
};

// Claims and caches the awards of events; the awards manager may be absent.
class ISubControllerAwards {
public:
    virtual ~ISubControllerAwards() = default;
    virtual void SetAwardsManager(Awards::AwardsManager* awards) = 0;
    // Keeps the award's picture at hand.
    virtual void CacheAward(std::uint32_t /*awardId*/) {}
    virtual void ClaimAward(std::uint32_t /*awardId*/, bool /*isSyncRequired*/) {}
};

class ISubControllerRewards {
public:
    virtual ~ISubControllerRewards() = default;
    virtual void SetAdapterRewards(IEventsAdapterRewards* adapter) = 0;
};

// Segments and balance variants of the player.
class ISubControllerClient {
public:
    virtual ~ISubControllerClient() = default;
    virtual void Initialize(IEventsAdapterLevels& levels) = 0;
    [[nodiscard]] virtual int GetSegment() const { return 0; }
    [[nodiscard]] virtual std::uint32_t GetActiveVariant(std::uint32_t /*eventTypeId*/) const { return 0; }
    // Raised when the player's balance variants changed; null when nobody raises it.
    virtual Quillfern::Core::Event<>* ActiveVariantChangedNotice() { return nullptr; }
};

}  // namespace Quillfern::Events::Core
