/*
 * Splits the master configuration by event type and hands each enabled type its own events.
 * Initialize registers the types and the two restriction lists, then subscribes to the
 * configuration notice, which drives every full delivery. A type listed as closed to new events
 * still receives its events, but as copies carrying a condition that marks them impossible to
 * launch. Changing a restriction later updates the list, reports availability to analytics and,
 * for new events, resends that type's events from the held configuration.
 */
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/config/master_config_ext.h"
#include "sdk/events/core/start_conditions/i_event_start_condition.h"

namespace Quillfern::Events::Core {

namespace {

bool Contains(const std::vector<std::uint32_t>& list, std::uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

using EventList = std::optional<std::vector<MasterConfigEvent>>;

// Turns an empty list into nullopt, the form in which SetEvents expects "no events of this type".
EventList OrNothing(std::vector<MasterConfigEvent> events) {
    if (events.empty()) {
        return std::nullopt;
    }
    return events;
}

}  // namespace

SubControllerEventsProcessor::SubControllerEventsProcessor(IMasterConfigSource& masterConfig)
    : _masterConfig(masterConfig) {}

void SubControllerEventsProcessor::Initialize(const EventTypeControllerList& eventTypes,
                                              const EventTypeIds& disabledNewEventsSubs,
                                              const EventTypeIds& temporarilyDisabledSubs) {
    // Built locally and stored only once complete, so a duplicate id throws before any member has
    // changed.
    std::map<std::uint32_t, IEventTypeController*> map;
    for (const auto& type : eventTypes) {
        if (type == nullptr) {
            continue;
        }
        if (!map.emplace(type->EventTypeId(), type.get()).second) {
            throw std::invalid_argument("SubControllerEventsProcessor: two event types have the id " +
                                        std::to_string(type->EventTypeId()));
        }
    }
    // Keeps the registration order for deliveries and reports. The map stores raw pointers to the
    // same objects, so the two must be replaced together.
    _subs = eventTypes;
    _subsMap = std::move(map);
    // Taken from the map, not the list, so a list holding only null entries also counts as empty.
    _areSubsEmpty = _subsMap.empty();
    _disabledNewEventsSubs = disabledNewEventsSubs.value_or(std::vector<std::uint32_t>{});
    _temporarilyDisabledSubs = temporarilyDisabledSubs.value_or(std::vector<std::uint32_t>{});
    // Subscribed last, so the handler finds the types and restrictions in place. Both flags are
    // ignored: a cached or unchanged configuration is distributed like a fresh one.
    _configSubscription =
        _masterConfig.MasterConfigReceived().Subscribe([this](const MasterConfig& config, bool /*isFromCache*/,
                                                              bool /*isChanged*/) { OnMasterConfigReceived(config); });
}

IEventTypeController* SubControllerEventsProcessor::GetSub(std::uint32_t eventTypeId) const {
    const auto found = _subsMap.find(eventTypeId);
    return found == _subsMap.end() ? nullptr : found->second;
}

bool SubControllerEventsProcessor::IsTemporarilyDisabled(std::uint32_t eventTypeId) const {
    return Contains(_temporarilyDisabledSubs, eventTypeId);
}

bool SubControllerEventsProcessor::IsNewEventsDisabled(std::uint32_t eventTypeId) const {
    return Contains(_disabledNewEventsSubs, eventTypeId);
}

void SubControllerEventsProcessor::OnMasterConfigReceived(const MasterConfig& config) {
    if (_areSubsEmpty) {
        return;
    }
    if (!config.Content.has_value() || config.Content->empty()) {
        // Disabled types are skipped, not the end of the walk: every enabled
        // type must hear that its events are gone.
        for (const auto& type : _subs) {
            if (type != nullptr && type->IsEnabled()) {
                type->SetEvents(std::nullopt);
            }
        }
        return;
    }
    std::map<std::uint32_t, std::vector<MasterConfigEvent>> byType;
    // Gives every registered type an entry up front, so a failed lookup below means an
    // unregistered type.
    for (const auto& [id, type] : _subsMap) {
        byType[id];
    }
    for (const auto& event : *config.Content) {
        std::string error;
        if (!MasterConfigEventExt::IsValid(event, error)) {
            // One invalid event is reported and skipped; the remaining events are still delivered.
            EventsCoreAnalytics::GameHandledExceptionInternal("config", ExceptionReason::invalid_value, "", error);
            continue;
        }
        const auto list = byType.find(event.Meta->EventType);
        if (list == byType.end()) {
            continue;  // a type this app does not carry
        }
        list->second.push_back(TrySetImpossible(event));
    }
    for (const auto& type : _subs) {
        if (type != nullptr && type->IsEnabled()) {
            // Moving the list out is fine because ids are unique, so each entry is taken once.
            // With types 1 and 2 registered and events only for 1, type 2 gets nullopt and so
            // learns that its events are gone.
            type->SetEvents(OrNothing(std::move(byType[type->EventTypeId()])));
        }
    }
}

// Requires an event with a meta; both callers check that first.
MasterConfigEvent SubControllerEventsProcessor::TrySetImpossible(const MasterConfigEvent& event) const {
    if (!IsNewEventsDisabled(event.Meta->EventType)) {
        return event;
    }
    // Changes a copy, so the held configuration keeps its original conditions and a later resend
    // can deliver the event unmarked. Existing conditions stay: for a restricted type, {2: 10}
    // becomes {2: 10} plus the impossible entry.
    MasterConfigEvent copy = MasterConfigEventExt::CreateCopy(event);
    auto& conditions = copy.Meta->StartConditions;
    if (!conditions.has_value()) {
        conditions.emplace();
    }
    (*conditions)[static_cast<std::uint32_t>(EventConditionType::ImpossibleToLaunch)] = 0;
    return copy;
}

// Here isEnabled true lifts the restriction, and false imposes it.
void SubControllerEventsProcessor::SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) {
    SetRestriction(Restriction::NewEvents, eventTypeId, isEnabled);
}

void SubControllerEventsProcessor::SetSubTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled) {
    SetRestriction(Restriction::Temporarily, eventTypeId, isEnabled);
}

void SubControllerEventsProcessor::SetRestriction(Restriction restriction, std::uint32_t eventTypeId, bool isEnabled) {
    auto& list = restriction == Restriction::NewEvents ? _disabledNewEventsSubs : _temporarilyDisabledSubs;
    const bool listed = Contains(list, eventTypeId);
    // Listed means restricted, so work remains only when both values are equal. With 5 in the
    // list, true removes it, while false returns here without a report or a resend.
    if (listed != isEnabled) {
        return;  // the list already agrees
    }
    if (isEnabled) {
        // Removes every occurrence, since the lists given to Initialize may hold an id twice and
        // one leftover would keep the type restricted.
        list.erase(std::remove(list.begin(), list.end(), eventTypeId), list.end());
    } else {
        list.push_back(eventTypeId);
    }
    // The list is updated before this lookup, so a restriction is remembered even for an id with
    // no registered type.
    IEventTypeController* type = GetSub(eventTypeId);
    if (type == nullptr) {
        return;
    }
    // Must follow the list change, because both the report and the resend read the lists.
    SendAvailability(*type);
    // Only the new-events list affects the delivered events, so a temporary restriction needs no
    // resend.
    if (restriction == Restriction::NewEvents && type->IsEnabled()) {
        ResendEvents(*type);
    }
}

void SubControllerEventsProcessor::ResendEvents(IEventTypeController& type) const {
    const auto& config = _masterConfig.CurrentMasterConfig();
    if (!config.has_value() || !config->Content.has_value()) {
        return;
    }
    std::vector<MasterConfigEvent> events;
    for (const auto& event : *config->Content) {
        if (event.Meta.has_value() && event.Meta->EventType == type.EventTypeId()) {
            events.push_back(TrySetImpossible(event));
        }
    }
    // Unlike a full delivery, finding no events sends nothing, so the type keeps what it was last
    // given.
    if (!events.empty()) {
        type.SetEvents(std::move(events));
    }
}

void SubControllerEventsProcessor::SendAvailability(const IEventTypeController& type) const {
    // The two flags point in opposite directions: the first is true when new events are allowed,
    // the second when the type is restricted. A type in neither list reports true, false.
    EventsCoreAnalytics::AvailabilityChanged(type, !IsNewEventsDisabled(type.EventTypeId()),
                                             IsTemporarilyDisabled(type.EventTypeId()));
}

// Reports disabled types too. Call it after Initialize, which fills the list walked here.
void SubControllerEventsProcessor::SendAnalyticsInitialAvailability() {
    for (const auto& type : _subs) {
        if (type != nullptr) {
            SendAvailability(*type);
        }
    }
}

}  // namespace Quillfern::Events::Core
