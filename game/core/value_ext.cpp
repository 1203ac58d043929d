/*
 * Formats a signed integer as a short magnitude: plain digits below 1000, otherwise one decimal
 * followed by k or M.
 */
#include "game/core/value_ext.h"

#include <cstdio>
#include <cstdlib>

namespace Harrowdeck::Extensions {

std::string SystemStringExt::ToPowerString(std::int64_t value) {
    // Negating after the cast to unsigned keeps INT64_MIN defined, since its magnitude fits no
    // int64.
    const std::uint64_t a = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (a < 1000) return std::to_string(a);
    char text[48];
    if (a < 1000000) {
        std::snprintf(text, sizeof text, "%.1fk", static_cast<double>(static_cast<float>(a) / 1000.0f));
    } else {
        std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(static_cast<float>(a) / 1000000.0f));
    }
    return text;
}

}  // namespace Harrowdeck::Extensions
