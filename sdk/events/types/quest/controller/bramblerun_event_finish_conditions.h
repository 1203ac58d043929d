#pragma once
// The two ways a quest event finishes: the timeout condition fires on the
// framework's timer host at the finish date (at once when that date is not
// in the future), the complete condition when the progress reports that
// the last level was won (at once when it already is).

#include <cstdint>
#include <functional>

#include "sdk/core/event.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"
#include "sdk/events/types/quest/data/bramblerun_common_data.h"
#include "sdk/events/types/quest/progress/bramblerun_event_progress_controller.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEventFinishConditionBase {
public:
    virtual ~BramblerunEventFinishConditionBase() = default;
    [[nodiscard]] virtual BramblerunFinishReason Reason() const = 0;
    Quillfern::Core::Event<BramblerunFinishReason>& OnFinish() { return _onFinish; }

protected:
    void RaiseFinish() { _onFinish.Raise(Reason()); }

private:
    Quillfern::Core::Event<BramblerunFinishReason> _onFinish;
};

class BramblerunEventTimeoutFinishCondition final : public BramblerunEventFinishConditionBase {
public:
    ~BramblerunEventTimeoutFinishCondition() override { Stop(); }
    [[nodiscard]] BramblerunFinishReason Reason() const override { return BramblerunFinishReason::Timeout; }
    // Replaces a running timer with one at `finishUnix`.
    void Start(std::uint32_t finishUnix);
    void Stop();

private:
    Core::EventsTimerBehaviour::Timer _timer;
};

class BramblerunEventCompleteFinishCondition final : public BramblerunEventFinishConditionBase {
public:
    [[nodiscard]] BramblerunFinishReason Reason() const override { return BramblerunFinishReason::Complete; }
    void Start(BramblerunEventProgressController& progress);
    void Stop() { _subscription.Reset(); }

private:
    Quillfern::Core::Subscription _subscription;
};

class BramblerunEventFinishConditions {
public:
    // `onFinish` gets the reason of whichever condition fires.
    void Initialize(std::function<void(BramblerunFinishReason)> onFinish);
    BramblerunEventTimeoutFinishCondition& Timeout() { return _timeout; }
    BramblerunEventCompleteFinishCondition& Complete() { return _complete; }
    void StopAll() {
        _timeout.Stop();
        _complete.Stop();
    }

private:
    BramblerunEventTimeoutFinishCondition _timeout;
    BramblerunEventCompleteFinishCondition _complete;
    std::function<void(BramblerunFinishReason)> _onFinish;
    Quillfern::Core::Subscription _timeoutFinished, _completeFinished;
};

}  // namespace Quillfern::Events::Bramblerun
