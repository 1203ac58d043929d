/*
 * Converts between the engine's tick-based date-times and unix seconds by shifting by the epoch's
 * ticks and scaling by the ticks in a second; a fraction of a second is lost on the way to unix
 * time.
 */
#include "sdk/awards/formats/records/date_time_extensions.h"

namespace Quillfern::Awards::Extensions {

std::uint64_t DateTimeExtensions::ToUnixTime(const Engine::DateTime& time) {
    // Division truncates toward zero, also for times before 1970.
    const std::int64_t seconds = (time.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    return static_cast<std::uint64_t>(seconds);
}

Engine::DateTime DateTimeExtensions::ToDateTimeFromUnix(std::uint64_t seconds) {
    constexpr std::int64_t MaxSeconds =
        (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    // Checked before the cast and the multiplication below, so neither can overflow: 253402300799
    // still converts, one more gives 1970-01-01.
    if (seconds > static_cast<std::uint64_t>(MaxSeconds)) {
        return Engine::DateTime(Engine::DateTime::UnixEpochTicks);
    }
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks +
                            static_cast<std::int64_t>(seconds) * Engine::DateTime::TicksPerSecond);
}

}  // namespace Quillfern::Awards::Extensions
