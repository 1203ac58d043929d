/*
 * Reads the system time afresh on each call, as Unix seconds or as a local date.
 */
#include "game/session/ports/local_clock.h"

#include <ctime>

namespace Harrowdeck::Session {

std::int64_t SystemLocalClock::UnixSeconds() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

LocalDate SystemLocalClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace Harrowdeck::Session
