#pragma once
// EventsPublicApiEvents: the game's door to event states, notifications and
// deep links, and the switches that restrict event types. Every operation
// answers its empty result (nothing, false) while the framework is off or no
// event type is registered; the types are asked in registration order and
// only while enabled. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/core/event/event_records.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"
#include "sdk/events/core/public_api/events_finishes_info.h"

namespace Quillfern::Events::Core {

class EventsPublicApiEvents {
public:
    // The processor must outlive the facade.
    explicit EventsPublicApiEvents(SubControllerEventsProcessor& eventsProcessor);
    EventsPublicApiEvents(const EventsPublicApiEvents&) = delete;
    EventsPublicApiEvents& operator=(const EventsPublicApiEvents&) = delete;

    // Relays the three state notices of every registered type to the notices
    // below, unchanged.
    void Initialize();

    // (event type id, event id, segment).
    EventInfoDelegate& EventLaunched() { return _eventLaunched; }
    EventInfoDelegate& EventFinished() { return _eventFinished; }
    EventInfoDelegate& EventLevelsValidated() { return _eventLevelsValidated; }

    // The running events of all types, temporarily disabled ones included;
    // nothing when the framework is off or no type is registered.
    [[nodiscard]] std::optional<std::vector<EventPlayInfo>> GetEventsInfos() const;
    // The sum and one entry per enabled type.
    [[nodiscard]] std::optional<EventsFinishesInfo> GetFinishedEventsCount(EventFinishFilter filter) const;
    // The notifications of the types with the notifications feature that are
    // not temporarily disabled; an empty list when none has any.
    [[nodiscard]] std::optional<std::vector<EventNotificationData>> GetNotifications() const;
    // Hands a parsed link to the types with the deep-link feature until one
    // accepts; false for a link that does not parse.
    bool TryOpenByDeeplink(const std::optional<std::string>& deeplink) const;
    [[nodiscard]] bool IsEventLevelsValidated(std::uint32_t eventTypeId, std::uint32_t eventId) const;
    // The type the intent names, when enabled, not temporarily disabled and
    // with the notifications feature; false for an intent that does not parse.
    bool TryOpenFromNotification(const std::optional<std::string>& intent) const;

    // isEnabled false forbids new events of the types, true allows them;
    // nothing for a missing or empty list or while the framework is off.
    void SetSubsDisabledNewEventsState(const std::optional<std::vector<std::uint32_t>>& eventTypeIds,
                                       bool isEnabled) const;
    void SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) const;
    // isEnabled false puts the types on the temporarily-disabled list, true
    // takes them off.
    void SetSubsTemporarilyDisabledState(const std::optional<std::vector<std::uint32_t>>& eventTypeIds,
                                         bool isEnabled) const;
    void SetSubTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled) const;

private:
    SubControllerEventsProcessor& _processor;
    EventInfoDelegate _eventLaunched, _eventFinished, _eventLevelsValidated;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Core
