#pragma once
// The sub-controllers only the events controller drives, as far as it calls
// them at start-up, and the timer host. Each is built by its own module of
// the framework and implements the contract here.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/event/i_event_type_controller.h"
#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/native/app/quill_app_types.h"

namespace Quillfern::Native {
class IQuillAppController;
class IQuillAbController;
}  // namespace Quillfern::Native

namespace Quillfern::Network {
class QNetwork;
}

namespace Quillfern::Events::Core {

class EventCoreSettingsNetworkScriptable;
class EventsPublicApiEvents;
class EventsPublicApiLevels;
class EventsPublicApiUi;

using EventTypeControllerList = std::vector<std::shared_ptr<IEventTypeController>>;
using EventTypeIds = std::optional<std::vector<std::uint32_t>>;

// The gateway to the event service (configuration, CDN list, packages).
class ISubControllerNetwork {
public:
    virtual ~ISubControllerNetwork() = default;
    virtual void Initialize(Network::QNetwork& queue, const EventCoreSettingsNetworkScriptable& settings,
                            Native::IQuillAppController& appController, Native::IQuillAbController& abController,
                            IEventsAdapterBannerType& bannerType) = 0;
};

// The master configuration: its cached file "master_config" and its fetch.
class ISubControllerMasterConfig {
public:
    virtual ~ISubControllerMasterConfig() = default;
    virtual void Initialize(Native::IQuillAppController& appController) = 0;
    // Deletes the cached file.
    virtual void RemoveCachedMasterConfig() = 0;
    // Loads the cached file into memory when it exists and decodes.
    virtual void ReadCachedMasterConfig() = 0;
    // Raises the received notice with the loaded cached configuration, if any.
    virtual void RequestCachedMasterConfig() = 0;
    // Sends the request for a fresh configuration.
    virtual void RequestMasterConfig() = 0;
};

// (configuration, isFromCache, isChanged).
using MaterConfigReceived = Quillfern::Core::Event<const MasterConfig&, bool, bool>;

// What the events processor reads of the master configuration: its received
// notice and the configuration it holds. The master configuration
// sub-controller answers it.
class IMasterConfigSource {
public:
    virtual ~IMasterConfigSource() = default;
    // Raised for the cached configuration at start-up and for every fresh
    // one, changed or not.
    virtual MaterConfigReceived& MasterConfigReceived() = 0;
    // Absent until a cached or fresh configuration has been accepted.
    [[nodiscard]] virtual const std::optional<MasterConfig>& CurrentMasterConfig() const = 0;
};

// Hands each received configuration to the registered event types.
class ISubControllerEventsProcessor {
public:
    virtual ~ISubControllerEventsProcessor() = default;
    // Registers the event types (array order) and subscribes to received
    // master configurations.
    virtual void Initialize(const EventTypeControllerList& eventTypes, const EventTypeIds& disabledNewEventsSubs,
                            const EventTypeIds& temporarilyDisabledSubs) = 0;
    // One "lo_availability" event per registered type.
    virtual void SendAnalyticsInitialAvailability() = 0;

    // What the other sub-controllers read: the registered types in their
    // order (entries may be null), whether there are none, one type by id
    // (null when not registered) and the temporarily-disabled list.
    [[nodiscard]] virtual const EventTypeControllerList& Subs() const = 0;
    [[nodiscard]] virtual bool AreSubsEmpty() const = 0;
    [[nodiscard]] virtual IEventTypeController* GetSub(std::uint32_t eventTypeId) const = 0;
    [[nodiscard]] virtual bool IsTemporarilyDisabled(std::uint32_t eventTypeId) const = 0;
};

class ISubControllerBannersAdapter {
public:
    virtual ~ISubControllerBannersAdapter() = default;
    virtual void Initialize() = 0;
};

// Hands every session state to every registered event type.
class ISubControllerSessionProcessor {
public:
    virtual ~ISubControllerSessionProcessor() = default;
    virtual void Initialize(Native::IQuillAppController& appController,
                            ISubControllerEventsProcessor& eventsProcessor) = 0;
};

// The holder of the public API's three facades.
class ISubControllerPublicApi {
public:
    virtual ~ISubControllerPublicApi() = default;
    // The levels API subscribes the game's level start to every type's
    // requests; the events API subscribes to every type's state notices.
    virtual void Initialize(IEventsAdapterLevels& levels) = 0;

    // The facades the game reaches the framework through; null where the
    // holder has none.
    [[nodiscard]] virtual EventsPublicApiEvents* Events() { return nullptr; }
    [[nodiscard]] virtual EventsPublicApiLevels* Levels() { return nullptr; }
    [[nodiscard]] virtual EventsPublicApiUi* Ui() { return nullptr; }
};

// The framework's single timer host.
class IEventsTimerHost {
public:
    virtual ~IEventsTimerHost() = default;
    // Re-checks the pending timers on started and merged.
    virtual void OnSessionStateChanged(Native::QuillSessionState state) = 0;
};

}  // namespace Quillfern::Events::Core
