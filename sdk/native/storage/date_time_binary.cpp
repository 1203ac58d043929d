/*
 * Packs a date-time and its kind into one 64-bit number and unpacks it again, with the flags held
 * above the ticks.
 */
#include "sdk/native/storage/date_time_binary.h"

namespace Quillfern::Native::DateTimeBinary {

namespace {
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t UtcFlag = std::uint64_t{1} << 62;
constexpr std::uint64_t LocalFlag = std::uint64_t{1} << 63;
}  // namespace

std::int64_t ToBinary(const Engine::DateTime& value) {
    switch (value.Kind()) {
        case Engine::DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.Ticks()) | UtcFlag);
        case Engine::DateTimeKind::Local:
            // Converted before the flag is set, so the stored number still names the same moment
            // after the device changes its time zone.
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.ToUniversalTime().Ticks()) | LocalFlag);
        case Engine::DateTimeKind::Unspecified:
            break;
    }
    return value.Ticks();
}

std::optional<Engine::DateTime> FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    const auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (ticks > Engine::DateTime::MaxTicks) return std::nullopt;
    // Tested before the UTC bit, so a number with both top bits set reads as local time.
    if (bits & LocalFlag) return Engine::DateTime(ticks, Engine::DateTimeKind::Utc).ToLocalTime();
    if (bits & UtcFlag) return Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
    return Engine::DateTime(ticks, Engine::DateTimeKind::Unspecified);
}

}  // namespace Quillfern::Native::DateTimeBinary
