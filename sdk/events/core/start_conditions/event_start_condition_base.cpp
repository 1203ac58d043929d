/*
 * Keeps the started and reached flags that decide when a kind's hooks run.
 */
#include "sdk/events/core/start_conditions/event_start_condition_base.h"

namespace Quillfern::Events::Core {

void EventStartConditionBase::Start() {
    if (_isStarted) return;
    _isStarted = true;
    OnStart();
}

void EventStartConditionBase::Abort() {
    if (_isStarted && !_isReached) OnAbort();
}

void EventStartConditionBase::OnReached() {
    if (_isReached) return;
    // Set before Raise, because a group's handler reads IsReached during the notice.
    _isReached = true;
    OnReachedCustomLogic();
    _reached.Raise();
}

}  // namespace Quillfern::Events::Core
