/*
 * Copies the analytics counters out of the profile's record on construction and back into it on
 * Save. The two field lists must stay matched: a counter copied only in Save would overwrite the
 * stored one with its in-memory default.
 */
#include "game/session/storage/profile_adapters.h"

namespace Harrowdeck::Session {

ProfileAnalyticsRecord::ProfileAnalyticsRecord(Core::Data::PlayerProfile& profile) : _record(profile.Analytics) {
    _counters.StartCount = _record.StartCount();
    _counters.TryCount = _record.TryCount();
    _counters.WinCount = _record.WinCount();
    _counters.FinishCount = _record.FinishCount();
    _counters.LevelAttempts = _record.LevelAttempts();
    _counters.GameScreenTime = _record.GameScreenTime();
    _counters.Session = _record.Session();
    _counters.NeedSendTimeEvent = _record.NeedSendTimeEvent();
    _counters.FinishedDeals = _record.FinishedDeals();
}

// Every counter is written, changed or not, so a change made directly to the record since
// construction is overwritten. The setters come first because the last call stores the record.
void ProfileAnalyticsRecord::Save() {
    _record.SetStartCount(_counters.StartCount);
    _record.SetTryCount(_counters.TryCount);
    _record.SetWinCount(_counters.WinCount);
    _record.SetFinishCount(_counters.FinishCount);
    _record.SetLevelAttempts(_counters.LevelAttempts);
    _record.SetGameScreenTime(_counters.GameScreenTime);
    _record.SetSession(_counters.Session);
    _record.SetNeedSendTimeEvent(_counters.NeedSendTimeEvent);
    _record.SetFinishedDeals(_counters.FinishedDeals);
    _record.Save();
}

}  // namespace Harrowdeck::Session
