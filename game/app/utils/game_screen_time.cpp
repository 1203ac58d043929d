/*
 * Turns readings of the game's clock into stored minutes. OnGameSeconds passes the seconds since
 * the last reading to AddSecond one by one, which stores a full minute once held and stored
 * seconds make 60.
 */
#include "game/app/utils/game_screen_time.h"

#include "game/session/core/game_counters.h"

namespace Harrowdeck::App {

GameScreenTime::GameScreenTime(Session::TimeGameScreenProvider& total, std::function<void(std::int32_t)> reportMinutes)
    : _total(total), _reportMinutes(std::move(reportMinutes)) {}

void GameScreenTime::OnGameSeconds(std::int32_t gameSeconds) {
    if (!_started) {
        _started = true;
        _lastGameSeconds = gameSeconds;
        return;
    }
    for (std::int32_t s = _lastGameSeconds; s < gameSeconds; ++s) AddSecond();
    // A reading that went back adds nothing, and the count goes on from it.
    _lastGameSeconds = gameSeconds;
}

void GameScreenTime::AddSecond() {
    const std::int32_t stored = _total.TimeGameScreen();
    ++_timeInSec;
    // The stored total may hold seconds past its last minute (an earlier Save).
    const std::int32_t rest = _timeInSec + stored % 60 - 60;
    // With 90 stored, the 30th held second gives 30 + 30 - 60 = 0, and the total becomes 60 + 60 =
    // 120.
    if (rest < 0) return;
    _timeInSec = rest;
    const std::int32_t total = stored / 60 * 60 + 60;
    _total.SetTime(total, false);
    const std::int32_t minutes = total / 60;
    if (total <= LastReportedSeconds && minutes % 100 == 0 && _reportMinutes) _reportMinutes(minutes);
}

void GameScreenTime::Save() {
    _total.SetTime(_total.TimeGameScreen() + _timeInSec, true);
    _timeInSec = 0;
}

}  // namespace Harrowdeck::App
