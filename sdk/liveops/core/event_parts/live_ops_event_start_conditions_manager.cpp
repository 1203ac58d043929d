/*
 * Counts down one report per condition checker and fires a one-time callback when the count
 * reaches zero. StartChecking sets the count and starts the checkers, whose reports arrive through
 * OnCheckerReached, while ManualSetReached takes a shortcut to the same end, Reached.
 */
#include "sdk/liveops/core/event_parts/live_ops_event_start_conditions_manager.h"

namespace LiveOps {

void LiveOpsEventStartConditionsManager::StartChecking(const LiveopsEventConditionsMeta& conditions,
                                                       LiveopsEventConditionsMeta& conditionsProgress) {
    _isStarted = true;
    if (_checkers.empty()) {
        _checkers.clear();
        Reached();
        return;
    }
    // Set before the loop because a checker may report from inside its own StartChecking, and
    // OnCheckerReached ignores reports while the count is 0. With three checkers it goes 3, 2, 1,
    // 0, and the third report finishes.
    _count = _checkers.size();
    // A copy: a checker that reaches while it starts may end the checking.
    const auto checkers = _checkers;
    for (auto it = checkers.rbegin(); it != checkers.rend(); ++it) {
        (*it)->Initialize([](ILiveOpsConditionChecker&) {}, [this](ILiveOpsConditionChecker&) { OnCheckerReached(); });
        (*it)->StartChecking(conditions, conditionsProgress);
        if (_isReached) return;
    }
}

void LiveOpsEventStartConditionsManager::OnCheckerReached() {
    // Reports after stopping (the list is dropped) count for nothing.
    if (_isReached || _count == 0 || _checkers.empty()) return;
    if (--_count == 0) {
        _checkers.clear();
        Reached();
    }
}

void LiveOpsEventStartConditionsManager::StopChecking() {
    if (!_isStarted || _isReached) return;
    for (const auto& checker : _checkers) checker->StopChecking();
    _checkers.clear();
}

void LiveOpsEventStartConditionsManager::ManualSetReached() {
    StopChecking();
    _isStarted = true;
    Reached();
}

void LiveOpsEventStartConditionsManager::Reached() {
    _isReached = true;
    // Moved out before the call, so a repeated ManualSetReached finds no callback and the owner is
    // told once. _isReached is already true when it runs.
    auto callback = std::move(_conditionReached);
    _conditionReached = nullptr;
    if (callback) callback();
}

}  // namespace LiveOps
