/*
 * Runs the next-try wait from the stored flag and finish time; the host timer only wakes it up.
 * Start writes both and UpdateTimerState then arms the timer or, when the time has passed,
 * finishes the wait. Because the record holds the truth, a wait can be picked up again from it by
 * calling UpdateTimerState.
 */
#include "sdk/events/types/quest/progress/bramblerun_event_next_try_timer.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"

namespace Quillfern::Events::Bramblerun {

namespace {
std::uint32_t NowUnix() {
    return Core::DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
}
}  // namespace

BramblerunEventGameplayData& BramblerunEventNextTryTimer::Gameplay() {
    auto& data = _dataProvider.Data();
    if (!data.GameplayData) data.GameplayData.emplace();
    return *data.GameplayData;
}

bool BramblerunEventNextTryTimer::IsInNextTryTimeout() {
    return Gameplay().IsInNextTryTimeout;
}

Engine::DateTime BramblerunEventNextTryTimer::GetNextTryTimeoutFinishDate() {
    return Core::DateTimeExt::FromUnixTimestamp(Gameplay().NextTryTimeoutFinishDate);
}

void BramblerunEventNextTryTimer::Start() {
    auto& gameplay = Gameplay();
    gameplay.IsInNextTryTimeout = true;
    // A start at 1000 with a delay of 600 stores 1600.
    gameplay.NextTryTimeoutFinishDate = NowUnix() + gameplay.NextTryDelay;
    _dataProvider.SaveData();
    if (gameplay.NextTryDelay > 0) {
        UpdateTimerState();
        _started.Raise();
        ResetBannerSession();
        return;
    }
    // With no delay no timer is set, but listeners still get Started while the flag is on and
    // Finished once it is cleared and saved.
    _started.Raise();
    gameplay.IsInNextTryTimeout = false;
    gameplay.NextTryTimeoutFinishDate = 0;
    _dataProvider.SaveData();
    _finished.Raise();
}

void BramblerunEventNextTryTimer::UpdateTimerState() {
    const auto& gameplay = Gameplay();
    if (!gameplay.IsInNextTryTimeout) return;
    if (NowUnix() >= gameplay.NextTryTimeoutFinishDate) {
        OnTimerFinished();
        return;
    }
    ClearLogicalTimer();
    if (auto host = Core::EventsTimerBehaviour::Instance()) {
        _timerData = host->SetupTimer(
            GetNextTryTimeoutFinishDate(), [this] { OnTimerFinished(); }, this);
    }
}

void BramblerunEventNextTryTimer::OnTimerFinished() {
    auto& gameplay = Gameplay();
    gameplay.IsInNextTryTimeout = false;
    gameplay.NextTryTimeoutFinishDate = 0;
    _dataProvider.SaveData();
    _timerData.reset();
    ClearLogicalTimer();
    // Raised after the record is cleared and saved, so a listener that starts the next attempt no
    // longer finds the wait active.
    _finished.Raise();
    ResetBannerSession();
}

void BramblerunEventNextTryTimer::ClearLogicalTimer() {
    if (!_timerData) return;
    // The timer's callback captures this, so the destructor also comes through here to stop it.
    if (auto host = Core::EventsTimerBehaviour::Existing()) host->StopTimer(_timerData);
    _timerData.reset();
}

}  // namespace Quillfern::Events::Bramblerun
