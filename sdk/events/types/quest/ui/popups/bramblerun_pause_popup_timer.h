#pragma once
// BramblerunPausePopupTimer: the pause popup's countdown to the end of the
// wait before the next try, beside the CommonUiTimer on the same object
// ("Timer" with "TimerText"). OnShow subscribes to the event's state changes
// and runs the countdown (no zeros at the end) with a timer-host callback
// at the target that stops and hides it; a wait that is already over hides
// it at once and schedules nothing; the event finishing hides it too.
// OnHide unsubscribes, cancels the callback and stops the countdown
// without hiding it (destruction does the same). The popup itself stays
// open when the wait ends. Main thread only.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"

namespace Quillfern::Events::Core {
class CommonUiTimer;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

class BramblerunPausePopupTimer : public Engine::Behaviour {
public:
    BramblerunPausePopupTimer() = default;
    BramblerunPausePopupTimer(const BramblerunPausePopupTimer& other) : Engine::Behaviour(other) {}
    BramblerunPausePopupTimer& operator=(const BramblerunPausePopupTimer&) = delete;

    // Binds the countdown's parts and unit texts to the event.
    void Initialize(std::shared_ptr<BramblerunEvent> event, BramblerunController* controller);
    void OnShow();
    void OnHide();
    // Stops and hides the countdown and cancels its callback.
    void ManualHide();

    [[nodiscard]] Core::CommonUiTimer* Countdown() const { return _timer; }
    // The callback pending at the wait's end (null: none).
    [[nodiscard]] const Core::EventsTimerBehaviour::Timer& TimerData() const { return _timerData; }

protected:
    void OnDestroy() override;

private:
    void Configure();
    void OnEventStateChanged();
    void CancelSchedule();

    Core::CommonUiTimer* _timer = nullptr;
    std::shared_ptr<BramblerunEvent> _ev;
    BramblerunController* _controller = nullptr;
    Core::EventsTimerBehaviour::Timer _timerData;
    Quillfern::Core::Subscription _stateToken;
};

}  // namespace Quillfern::Events::Bramblerun
