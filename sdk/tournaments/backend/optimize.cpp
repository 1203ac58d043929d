/*
 * Converts between date-time ticks and unix seconds. Only the direction to local time applies the
 * device's offset, so a round trip through both functions shifts the value by it.
 */
#include "sdk/tournaments/backend/optimize.h"

#include "sdk/core/q_time.h"

namespace Quillfern::Tournaments::Optimize {

std::int64_t FromLocalTimeToUnixTimeStamp(const Engine::DateTime& time) {
    // Integer division cuts towards zero, so negative ticks are negated and rounded up first: one
    // tick before the epoch gives -1, not 0.
    const std::int64_t ticks = time.Ticks() - Engine::DateTime::UnixEpochTicks;
    // Whole seconds, rounded towards the past.
    return ticks >= 0 ? ticks / Engine::DateTime::TicksPerSecond
                      : -((-ticks + Engine::DateTime::TicksPerSecond - 1) / Engine::DateTime::TicksPerSecond);
}

std::int64_t GetTimeZoneOffset() {
    return (Core::QTime::Now().Ticks() - Core::QTime::UtcNow().Ticks()) / Engine::DateTime::TicksPerSecond;
}

Engine::DateTime ConvertFromUnixTimestamp(std::int64_t seconds) {
    // 9999-12-31 23:59:59 less a day, room for any zone offset.
    constexpr std::int64_t lastSecond = 253402300799 - 86400;
    // Replaced before the multiplication below, which INT64_MAX would overflow.
    const std::int64_t kept = seconds < 0 || seconds > lastSecond ? 0 : seconds;
    return Engine::DateTime(
        Engine::DateTime::UnixEpochTicks + (kept + GetTimeZoneOffset()) * Engine::DateTime::TicksPerSecond,
        Engine::DateTimeKind::Local);
}

}  // namespace Quillfern::Tournaments::Optimize
