#pragma once
// The 64-bit binary date form of stored date-times: ticks in the low 62
// bits, the kind in the top two (01 UTC, 00 unspecified); a local time is
// stored as its UTC ticks with the top bit set and reads back as local time.

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace Quillfern::Native::DateTimeBinary {

std::int64_t ToBinary(const Engine::DateTime& value);
// Nothing when the ticks lie outside the calendar (damaged data).
std::optional<Engine::DateTime> FromBinary(std::int64_t data);

}  // namespace Quillfern::Native::DateTimeBinary
