#pragma once
// LiveOpsEventStartConditionsManager: runs an event's condition checkers and
// reports once, when every checker has reported reached (at once when there
// are none). The checkers run last to first; reports after StopChecking
// count for nothing. Stopped before reaching, it stays started and never
// starts again. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/liveops/core/start_conditions/live_ops_condition_checker.h"

namespace LiveOps {

class LiveOpsEventStartConditionsManager {
public:
    LiveOpsEventStartConditionsManager(std::vector<std::shared_ptr<ILiveOpsConditionChecker>> checkers,
                                       std::function<void()> onReached)
        : _conditionReached(std::move(onReached)), _checkers(std::move(checkers)) {}

    // `conditionsProgress` is the event progress's record; it must outlive the checking.
    void StartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& conditionsProgress);
    void StopChecking();
    void ManualSetReached();

    [[nodiscard]] bool IsReached() const { return _isReached; }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

private:
    void OnCheckerReached();
    void Reached();

    std::function<void()> _conditionReached;
    std::vector<std::shared_ptr<ILiveOpsConditionChecker>> _checkers;
    std::size_t _count = 0;
    bool _isReached = false;
    bool _isStarted = false;
};

}  // namespace LiveOps
