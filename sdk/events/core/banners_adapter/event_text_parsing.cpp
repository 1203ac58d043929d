/*
 * Both helpers compare bytes with plain character ranges and so do not depend on the locale.
 */
#include "sdk/events/core/banners_adapter/event_text_parsing.h"

#include <limits>

namespace Quillfern::Events::Core {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<std::uint32_t> ParseUInt32(std::string_view text) {
    // Ten digits reach at most 9999999999, which the 64-bit sum holds, so the range check after
    // the loop sees the true value. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace Quillfern::Events::Core
