/*
 * Gathers answers from the registered event types through the processor and passes requests and
 * switches on to them. Initialize connects the notices of the types to the facade's own; the other
 * methods work on demand and keep no results. Queries over all types pass CanAsk first and then
 * collect through AskTypes or AskFeature, while calls for a single type go through Lookup. The
 * switches check only that the framework is enabled and leave the state to the processor.
 */
#include "sdk/events/core/public_api/events_public_api_events.h"

#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/core/banners_adapter/event_notification_intent.h"
#include "sdk/events/core/public_api/internal/ask_event_types.h"

namespace Quillfern::Events::Core {

using Internal::AskFeature;
using Internal::AskTypes;
using Internal::CanAsk;
using Internal::TemporarilyDisabled;

EventsPublicApiEvents::EventsPublicApiEvents(SubControllerEventsProcessor& eventsProcessor)
    : _processor(eventsProcessor) {}

// Call this once, after the types are registered: a type added later is not relayed, and a second
// call would subscribe everything again, so that each notice is raised twice.
void EventsPublicApiEvents::Initialize() {
    // The returned handler holds a reference to one of this object's delegates, so the facade must
    // stay alive and in place while the subscriptions can fire. Copying is deleted, which keeps
    // the reference from pointing into another instance.
    auto relay = [](EventInfoDelegate& to) {
        return
            [&to](std::uint32_t type, std::uint32_t event, std::uint32_t segment) { to.Raise(type, event, segment); };
    };
    for (const auto& type : _processor.Subs()) {
        if (type == nullptr) {
            continue;
        }
        auto& states = type->ProviderEventsStates();
        _subscriptions.push_back(states.EventLaunched().Subscribe(relay(_eventLaunched)));
        _subscriptions.push_back(states.EventFinished().Subscribe(relay(_eventFinished)));
        _subscriptions.push_back(states.EventLevelsValidated().Subscribe(relay(_eventLevelsValidated)));
    }
}

// An absent result means that the types could not be asked; a present but empty list means that
// they were asked and had nothing to report.
std::optional<std::vector<EventPlayInfo>> EventsPublicApiEvents::GetEventsInfos() const {
    if (!CanAsk(_processor)) {
        return std::nullopt;
    }
    std::vector<EventPlayInfo> infos;
    AskTypes(_processor, TemporarilyDisabled::Ask, [&infos](IEventTypeController& type) {
        Internal::Append(infos, type.ProviderEventsStates().GetEventsInfos());
    });
    return infos;
}

std::optional<EventsFinishesInfo> EventsPublicApiEvents::GetFinishedEventsCount(EventFinishFilter filter) const {
    if (!CanAsk(_processor)) {
        return std::nullopt;
    }
    EventsFinishesInfo info;
    AskTypes(_processor, TemporarilyDisabled::Ask, [&info, filter](IEventTypeController& type) {
        const std::uint32_t count = type.ProviderEventsStates().GetFinishedEventsCount(filter);
        info.Total += count;
        // A type with no finished events still gets its entry. With counts of 3 and 0 the total is
        // 3 and the map has two entries.
        info.FinishesBySubs[type.EventTypeId()] = count;
    });
    return info;
}

std::optional<std::vector<EventNotificationData>> EventsPublicApiEvents::GetNotifications() const {
    if (!CanAsk(_processor)) {
        return std::nullopt;
    }
    std::vector<EventNotificationData> notifications;
    AskFeature<IEventTypeFeatureNotifications>(
        _processor, TemporarilyDisabled::Skip,
        [&notifications](IEventTypeFeatureNotifications& feature, IEventTypeController&) {
            Internal::Append(notifications, feature.GetNotifications());
        });
    return notifications;
}

bool EventsPublicApiEvents::TryOpenByDeeplink(const std::optional<std::string>& deeplink) const {
    if (!CanAsk(_processor)) {
        return false;
    }
    // The link is parsed once, and the types that are asked share the same parsed object by
    // reference.
    const EventDeeplink link(deeplink);
    if (!link.IsValid()) {
        return false;
    }
    // The handler's bool is the type's acceptance, which ends the round, so registration order
    // decides between two types that could both open the link.
    return AskFeature<IEventTypeFeatureDeeplink>(
        _processor, TemporarilyDisabled::Skip,
        [&link](IEventTypeFeatureDeeplink& feature, IEventTypeController&) { return feature.TryOpenByDeeplink(link); });
}

// An unknown type gives the same false as a type whose levels are not validated. Temporary
// disabling is not checked here.
bool EventsPublicApiEvents::IsEventLevelsValidated(std::uint32_t eventTypeId, std::uint32_t eventId) const {
    IEventTypeController* type = Internal::Lookup(_processor, eventTypeId);
    return type != nullptr && type->ProviderEventsStates().IsLevelsValidated(eventId);
}

bool EventsPublicApiEvents::TryOpenFromNotification(const std::optional<std::string>& intent) const {
    if (!EventsController::IsEnabled()) {
        return false;
    }
    const EventNotificationIntent parsed(intent);
    if (!parsed.IsValid()) {
        return false;
    }
    // The intent names its type, so one type is looked up instead of asking them all. The null
    // check has to come before GetFeature, and the temporary switch is tested separately because
    // the lookup result alone does not settle it.
    IEventTypeController* type = Internal::Lookup(_processor, parsed.EventTypeId());
    if (type == nullptr || _processor.IsTemporarilyDisabled(parsed.EventTypeId())) {
        return false;
    }
    const auto feature = type->GetFeature<IEventTypeFeatureNotifications>();
    return feature != nullptr && feature->TryOpenFromNotification(parsed);
}

// While the framework is off the call is dropped and not kept for later, so the caller has to
// repeat it once the framework is on.
void EventsPublicApiEvents::SetSubsDisabledNewEventsState(const std::optional<std::vector<std::uint32_t>>& eventTypeIds,
                                                          bool isEnabled) const {
    if (!EventsController::IsEnabled() || !eventTypeIds.has_value()) {
        return;
    }
    for (const std::uint32_t id : *eventTypeIds) {
        _processor.SetSubDisabledNewEventsState(id, isEnabled);
    }
}

void EventsPublicApiEvents::SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) const {
    // Wrapping the id in a list of one sends it through the same enabled check as the list form.
    SetSubsDisabledNewEventsState(std::vector<std::uint32_t>{eventTypeId}, isEnabled);
}

void EventsPublicApiEvents::SetSubsTemporarilyDisabledState(
    const std::optional<std::vector<std::uint32_t>>& eventTypeIds, bool isEnabled) const {
    if (!EventsController::IsEnabled() || !eventTypeIds.has_value()) {
        return;
    }
    for (const std::uint32_t id : *eventTypeIds) {
        // The flag is passed on as it is: true means enabled, although the method's name speaks of
        // the disabled state.
        _processor.SetSubTemporarilyDisabledState(id, isEnabled);
    }
}

void EventsPublicApiEvents::SetSubTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled) const {
    SetSubsTemporarilyDisabledState(std::vector<std::uint32_t>{eventTypeId}, isEnabled);
}

}  // namespace Quillfern::Events::Core
