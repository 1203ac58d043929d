/*
 * Converts between the calendar's ticks and seconds since 1970, derives month keys, and answers
 * questions about the current time. The 32-bit pair serves stored dates and the 64-bit pair wider
 * ones. The time functions all read Now, so replacing the app clock moves them together.
 */
#include "sdk/dailychallenge/core/date_time_extensions.h"

#include <algorithm>

#include "sdk/core/q_time.h"

namespace Quillfern::DailyChallenge {

uint32_t DateTimeExtensions::ToUnixTimestamp(const Engine::DateTime& date) {
    const int64_t seconds = (date.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    // Keeps the low 32 bits: one second before 1970 is -1 and becomes 4294967295.
    return static_cast<uint32_t>(seconds);
}

Engine::DateTime DateTimeExtensions::FromUnixTimestamp(uint32_t seconds) {
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks +
                            static_cast<int64_t>(seconds) * Engine::DateTime::TicksPerSecond);
}

int64_t DateTimeExtensions::ToUnixSeconds(const Engine::DateTime& date) {
    return (date.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
}

Engine::DateTime DateTimeExtensions::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t first = -Engine::DateTime::UnixEpochTicks / Engine::DateTime::TicksPerSecond;
    constexpr int64_t last =
        (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    // Clamped before multiplying, so an extreme count can neither overflow the product nor leave
    // the calendar.
    seconds = std::clamp(seconds, first, last);
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks + seconds * Engine::DateTime::TicksPerSecond);
}

Engine::DateTime DateTimeExtensions::GetMonthDate(const Engine::DateTime& date) {
    if (date.Day() == 1) return date;
    return Engine::DateTime(date.Year(), date.Month(), 1);
}

// 2 May 2024 15:30 gives 1714521600, midnight of 1 May, but 1 May 15:30 gives 1714577400, since
// day 1 keeps its time.
uint32_t DateTimeExtensions::GetMonthUnixDate(const Engine::DateTime& date) {
    return ToUnixTimestamp(GetMonthDate(date));
}

Engine::DateTime DailyChallengeTimeManager::Now() {
    return Core::QTime::Now();
}

Engine::DateTime DailyChallengeTimeManager::Today() {
    return Now().Date();
}

int DailyChallengeTimeManager::MonthDifference(const Engine::DateTime& date1, const Engine::DateTime& date2) {
    // Days play no part: 31 January and 1 February are one month apart.
    return (date1.Year() - date2.Year()) * 12 + date1.Month() - date2.Month();
}

int64_t DailyChallengeTimeManager::GetTime1S(const Engine::DateTime& startTime) {
    return (Now().Ticks() - startTime.Ticks()) / Engine::DateTime::TicksPerSecond;
}

}  // namespace Quillfern::DailyChallenge
