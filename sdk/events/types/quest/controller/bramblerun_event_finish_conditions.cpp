/*
 * Arms the two finish conditions of a quest event and passes both on to one callback with the
 * reason.
 */
#include "sdk/events/types/quest/controller/bramblerun_event_finish_conditions.h"

#include "sdk/events/core/timers/date_time_ext.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunEventTimeoutFinishCondition::Start(std::uint32_t finishUnix) {
    Stop();
    auto host = Core::EventsTimerBehaviour::Instance();
    if (host == nullptr) return;
    _timer = host->SetupTimer(
        Core::DateTimeExt::FromUnixTimestamp(finishUnix),
        [this] {
            // The spent handle is dropped before raising, so a handler that calls Stop or Start
            // finds no timer left to cancel.
            _timer.reset();
            RaiseFinish();
        },
        this);
}

void BramblerunEventTimeoutFinishCondition::Stop() {
    if (!_timer) return;
    if (auto host = Core::EventsTimerBehaviour::Existing()) host->StopTimer(_timer);
    _timer.reset();
}

void BramblerunEventCompleteFinishCondition::Start(BramblerunEventProgressController& progress) {
    Stop();
    if (progress.IsComplete()) RaiseFinish();
    _subscription = progress.Complete().Subscribe([this] { RaiseFinish(); });
}

void BramblerunEventFinishConditions::Initialize(std::function<void(BramblerunFinishReason)> onFinish) {
    _onFinish = std::move(onFinish);
    const auto forward = [this](BramblerunFinishReason reason) {
        if (_onFinish) _onFinish(reason);
    };
    // Initialize has to come before either Start: a condition that is already met raises inside
    // Start, and without these subscriptions that finish would reach nobody.
    _timeoutFinished = _timeout.OnFinish().Subscribe(forward);
    _completeFinished = _complete.OnFinish().Subscribe(forward);
}

}  // namespace Quillfern::Events::Bramblerun
