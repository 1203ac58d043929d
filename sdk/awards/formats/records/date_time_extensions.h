#pragma once
// Award times: whole seconds from 1970-01-01 00:00 to a date-time reading,
// taken as it is (no time-zone conversion).

#include <cstdint>

#include "engine/core/date_time.h"

namespace Quillfern::Awards::Extensions {

struct DateTimeExtensions {
    // Seconds from 1970-01-01 00:00 to `time`, truncated toward zero; a time
    // before 1970 gives the two's-complement value of the negative count.
    static std::uint64_t ToUnixTime(const Engine::DateTime& time);
    // 1970-01-01 00:00 plus `seconds`; 1970-01-01 00:00 when that is past
    // the end of the calendar.
    static Engine::DateTime ToDateTimeFromUnix(std::uint64_t seconds);
};

}  // namespace Quillfern::Awards::Extensions
