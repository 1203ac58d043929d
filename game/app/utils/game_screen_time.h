#pragma once
// GameScreenTime: the player's time on the game screen. The stored total
// (seconds, in the player's analytics record) grows in whole minutes while a
// game is played; the seconds in between are held here until Save adds them
// and writes the record at once (a finished game, leaving the table). Each
// hundredth stored minute, up to the 500th, is reported.

#include <cstdint>
#include <functional>

namespace Harrowdeck::Session {
class TimeGameScreenProvider;
}

namespace Harrowdeck::App {

class GameScreenTime {
public:
    // The stored totals' last minute that is reported.
    static constexpr std::int32_t LastReportedSeconds = 30059;

    // `reportMinutes` hears a reached minute milestone (may be empty); `total` outlives this.
    GameScreenTime(Session::TimeGameScreenProvider& total, std::function<void(std::int32_t)> reportMinutes);

    // The game's clock now reads `gameSeconds`: every second it went on since the last reading counts.
    void OnGameSeconds(std::int32_t gameSeconds);
    // The seconds held here go into the stored total, which is written at once.
    void Save();
    [[nodiscard]] std::int32_t HeldSeconds() const { return _timeInSec; }

private:
    void AddSecond();

    Session::TimeGameScreenProvider& _total;
    std::function<void(std::int32_t)> _reportMinutes;
    std::int32_t _timeInSec = 0;
    // The first reading only sets where the count starts (a continued game's clock is not zero).
    bool _started = false;
    std::int32_t _lastGameSeconds = 0;
};

}  // namespace Harrowdeck::App
