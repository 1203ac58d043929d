#pragma once
// Optimize: the module's time helpers between date-times and unix seconds.

#include <cstdint>

#include "engine/core/date_time.h"

namespace Quillfern::Tournaments::Optimize {

// The unix seconds of that instant (the module passes UTC times).
[[nodiscard]] std::int64_t FromLocalTimeToUnixTimeStamp(const Engine::DateTime& time);
// Unix seconds as the device's local date and time: the epoch plus the
// seconds, shifted by the device's current offset from UTC. Seconds outside
// the calendar give the epoch.
[[nodiscard]] Engine::DateTime ConvertFromUnixTimestamp(std::int64_t seconds);
// The device's offset from UTC now, in seconds.
[[nodiscard]] std::int64_t GetTimeZoneOffset();

}  // namespace Quillfern::Tournaments::Optimize
