#pragma once
// BramblerunEventNextTryTimer: the waiting time after a lost level. Start
// stores its end in the event's data record and sets a timer on the
// framework's timer host; the end of the wait clears it again and raises
// Finished (the progress then starts a new attempt). A wait that ran out
// while the app was closed ends at the next UpdateTimerState.

#include <functional>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"
#include "sdk/events/types/quest/common_data/bramblerun_data_providers.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEventNextTryTimer {
public:
    // `resetBannerSession` resets the banner analytics' once-per-session mark.
    BramblerunEventNextTryTimer(BramblerunEventDataProvider& dataProvider, std::function<void()> resetBannerSession)
        : _dataProvider(dataProvider), _resetBannerSession(std::move(resetBannerSession)) {}
    ~BramblerunEventNextTryTimer() { ClearLogicalTimer(); }
    BramblerunEventNextTryTimer(const BramblerunEventNextTryTimer&) = delete;
    BramblerunEventNextTryTimer& operator=(const BramblerunEventNextTryTimer&) = delete;

    void Initialize() { UpdateTimerState(); }
    [[nodiscard]] bool IsInNextTryTimeout();
    [[nodiscard]] Engine::DateTime GetNextTryTimeoutFinishDate();
    // Begins a wait of the record's NextTryDelay; a delay of 0 ends at once.
    void Start();
    // Ends a wait whose end has passed, or sets the timer for it.
    void UpdateTimerState();
    void OnTimerFinished();
    void ClearLogicalTimer();

    Quillfern::Core::Event<>& Started() { return _started; }
    Quillfern::Core::Event<>& Finished() { return _finished; }

private:
    BramblerunEventGameplayData& Gameplay();
    void ResetBannerSession() {
        if (_resetBannerSession) _resetBannerSession();
    }

    BramblerunEventDataProvider& _dataProvider;
    std::function<void()> _resetBannerSession;
    Core::EventsTimerBehaviour::Timer _timerData;
    Quillfern::Core::Event<> _started, _finished;
};

}  // namespace Quillfern::Events::Bramblerun
