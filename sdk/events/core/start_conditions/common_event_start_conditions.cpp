/*
 * Joins several start conditions into one. Start subscribes to each condition and starts it; every
 * notice leads to OnOneReached, which looks at the whole list again and raises Reached once
 * nothing is left to wait for.
 */
#include "sdk/events/core/start_conditions/common_event_start_conditions.h"

#include <algorithm>

namespace Quillfern::Events::Core {

// _conditions is declared before _isEmpty, so the list is already moved in when its emptiness is
// read; swapping the members would break this.
CommonEventStartConditions::CommonEventStartConditions(std::optional<EventStartConditionList> conditions,
                                                       std::uint32_t eventType, std::uint32_t eventId)
    : _conditions(conditions ? std::move(*conditions) : EventStartConditionList{}),
      _isEmpty(_conditions.empty()),
      _eventType(std::to_string(eventType)),
      _eventId(std::to_string(eventId)) {}

CommonEventStartConditions::~CommonEventStartConditions() {
    Unsubscribe();
}

void CommonEventStartConditions::Start() {
    if (_isStarted) return;
    _isStarted = true;
    if (_isEmpty) {
        _isReached = true;
        _reached.Raise();
        return;
    }
    // The list may be replaced by a handler of Reached; walk a copy.
    const auto conditions = _conditions;
    for (const auto& condition : conditions) {
        if (!condition) continue;
        // Subscribe before Start, since a condition that already holds raises Reached inside Start
        // and the notice would be lost.
        _subscriptions.push_back(condition->Reached().Subscribe([this] { OnOneReached(); }));
        condition->Start();
    }
}

void CommonEventStartConditions::OnOneReached() {
    if (_isReached) return;
    // A null entry counts as holding, so it can't block the group.
    const bool all = std::all_of(_conditions.begin(), _conditions.end(),
                                 [](const auto& condition) { return !condition || condition->IsReached(); });
    if (!all) return;
    _isReached = true;
    _reached.Raise();
}

void CommonEventStartConditions::Abort() {
    if (!_isStarted || _isReached || _isEmpty) return;
    Unsubscribe();
    for (const auto& condition : _conditions) {
        if (condition) condition->Abort();
    }
}

void CommonEventStartConditions::Restart(std::optional<EventStartConditionList> conditions) {
    if (_isReached) return;
    // Must run before the list is replaced, because Abort stops the conditions found in
    // _conditions.
    Abort();
    _conditions = conditions ? std::move(*conditions) : EventStartConditionList{};
    _isEmpty = _conditions.empty();
    // Start returns early while this flag is set.
    _isStarted = false;
    _isReached = false;
    Start();
}

bool CommonEventStartConditions::TryGetStartDate(Engine::DateTime& date) const {
    date = Engine::DateTime();
    if (!_isStarted || _isEmpty) return false;
    bool any = false;
    for (const auto& condition : _conditions) {
        Engine::DateTime offered;
        if (!condition || !condition->TryGetStartDate(offered)) continue;
        // date begins as the earliest date-time, which no offer can undercut, so the first offer
        // is taken as it is. Offers of day 10 and day 3 give day 3.
        if (!any || offered < date) date = offered;
        any = true;
    }
    return any;
}

void CommonEventStartConditions::Unsubscribe() {
    _subscriptions.clear();
}

}  // namespace Quillfern::Events::Core
