/*
 * Converts ad enum values to text and back by using the enum's number as the index into a name
 * table.
 */
#include "sdk/ads/ad_types.h"

#include <array>
#include <utility>

namespace Quillfern::Ads {
namespace {

// The order must follow AdState's numbers: "closed" sits at index 6 because AdState::closed is 6.
// Moving an entry would change both naming and parsing.
constexpr std::array<std::string_view, 8> AdStateNames{"noads",   "showing",   "shown",  "cached",
                                                       "clicked", "completed", "closed", "idle"};
constexpr std::array<std::string_view, 4> CrossPromoNames{"noAds", "showing", "shown", "closed"};

// Casting the index is valid because both enums number their values from 0 without gaps.
template <typename E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// A value outside the table, such as -1 or 8 for AdState, yields an empty view instead of a read
// past the array.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                             : std::string_view();
}

}  // namespace

std::string_view AdStateName(AdState state) {
    return NameAt(AdStateNames, static_cast<std::int32_t>(state));
}

std::string_view CrossPromoStateName(CrossPromoState state) {
    return NameAt(CrossPromoNames, static_cast<std::int32_t>(state));
}

// Any value other than top yields BOTTOM.
std::string_view BannerPositionWireName(QuillBannerPosition position) {
    return position == QuillBannerPosition::top ? "TOP" : "BOTTOM";
}

std::optional<AdState> ParseAdState(std::string_view name) {
    return Parse<AdState>(AdStateNames, name);
}

std::optional<CrossPromoState> ParseCrossPromoState(std::string_view name) {
    return Parse<CrossPromoState>(CrossPromoNames, name);
}

}  // namespace Quillfern::Ads
