/*
 * Updates counters in an analytics record that the providers hold by reference, so they keep no
 * counts of their own and a getter sees a change at once. SetStartCount and an unforced SetTime
 * change the record without saving it.
 */
#include "game/session/core/game_counters.h"

#include <string>
#include <utility>

namespace Harrowdeck::Session {

StartCountProvider::StartCountProvider(IPlayerAnalyticsRecord& record,
                                       std::function<void(const char*, const std::string&)> setCommonParam)
    : _record(record), _setCommonParam(std::move(setCommonParam)) {}

void StartCountProvider::SetStartCount(std::int32_t value) {
    _record.Data().StartCount = value;
    if (_setCommonParam) _setCommonParam("game_num_open_global", std::to_string(value));
}

void StartCountProvider::IncreasesStartCount() {
    // Goes through the setter so that the common parameter follows the count: from 4, both become
    // 5 before the save.
    SetStartCount(StartCount() + 1);
    _record.Save();
}

void TryCountProvider::IncreaseTryCount() {
    ++_record.Data().TryCount;
    _record.Save();
}

void WinCountProvider::IncreaseWinCount() {
    ++_record.Data().WinCount;
    _record.Save();
    WinCountChanged.Raise();
}

void FinishedCountProvider::IncreaseFinishedCount() {
    ++_record.Data().FinishCount;
    _record.Save();
}

void FinishedDealsProvider::Increase() {
    ++_record.Data().FinishedDeals;
    _record.Save();
}

TimeGameScreenProvider::TimeGameScreenProvider(IPlayerAnalyticsRecord& record) : _record(record) {
    // The flag is only raised here and not cleared, so with a nonzero Session it stays as the
    // record has it.
    if (_record.Data().Session == 0) _record.Data().NeedSendTimeEvent = true;
}

void TimeGameScreenProvider::SetTime(std::int32_t seconds, bool forceSave) {
    _record.Data().GameScreenTime = seconds;
    if (forceSave) _record.Save();
}

}  // namespace Harrowdeck::Session
