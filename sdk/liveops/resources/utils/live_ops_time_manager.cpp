/*
 * Converts between dates and their decimal number form, and measures elapsed seconds. The time
 * comes from QTime through Now, which also supplies the fallback date for numbers that spell none,
 * so replacing QTime's clock changes every result that depends on the present.
 */
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

#include "sdk/core/q_time.h"

namespace LiveOps {

Engine::DateTime LiveOpsTimeManager::Now() {
    return Quillfern::Core::QTime::Now();
}

// Each factor leaves two decimal places for every smaller field, so numbers sort in the same order
// as their dates. Fractions of a second are not stored.
std::int64_t LiveOpsTimeManager::ToLiveOpsLong(const Engine::DateTime& d) {
    return static_cast<std::int64_t>(d.Year()) * 10'000'000'000 + static_cast<std::int64_t>(d.Month()) * 100'000'000 +
           static_cast<std::int64_t>(d.Day()) * 1'000'000 + static_cast<std::int64_t>(d.Hour()) * 10'000 +
           static_cast<std::int64_t>(d.Minute()) * 100 + d.Second();
}

Engine::DateTime LiveOpsTimeManager::FromLiveopsLong(std::int64_t value) {
    Engine::DateTime date;
    // The result can be ignored because `date` is set on failure too.
    TryFromLiveopsLong(value, date);
    return date;
}

bool LiveOpsTimeManager::TryFromLiveopsLong(std::int64_t n, Engine::DateTime& date) {
    // Each field is the number cut at its own unit minus the part above it. For 20240230000000 the
    // month is 202402 - 202400 = 2 and the day is 20240230 - 20240200 = 30, which IsValidDate then
    // refuses for February.
    const std::int64_t year = n / 10'000'000'000;
    const std::int64_t month = n / 100'000'000 - year * 100;
    const std::int64_t day = n / 1'000'000 - (n / 100'000'000) * 100;
    const std::int64_t hour = n / 10'000 - (n / 1'000'000) * 100;
    const std::int64_t minute = n / 100 - (n / 10'000) * 100;
    const std::int64_t second = n % 100;
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 &&
                       Engine::DateTime::IsValidDate(static_cast<int>(year), static_cast<int>(month),
                                                     day >= 1 && day <= 31 ? static_cast<int>(day) : 0) &&
                       hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!valid) {
        date = Now();
        return false;
    }
    date = Engine::DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                            static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
    return true;
}

// A start in the future gives a negative count. The result is an int, which holds about 68 years
// of seconds, so `start` has to lie within that span of Now.
int LiveOpsTimeManager::GetTime1s(const Engine::DateTime& start) {
    return static_cast<int>((Now().Ticks() - start.Ticks()) / Engine::DateTime::TicksPerSecond);
}

}  // namespace LiveOps
