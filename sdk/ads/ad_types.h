#pragma once
// The ad states the native ads module names, the banner positions, and the
// callback types of the ads facade.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::Ads {

// States of an interstitial or rewarded video; the native side sends the
// lower-case names.
enum class AdState : std::int32_t {
    noads = 0,
    showing = 1,
    shown = 2,
    cached = 3,
    clicked = 4,
    completed = 5,
    closed = 6,
    idle = 7,
};

enum class CrossPromoState : std::int32_t { noAds = 0, showing = 1, shown = 2, closed = 3 };

enum class QuillBannerPosition : std::int32_t { bottom = 0, top = 1 };

using AdStateEventHandler = std::function<void(AdState)>;
using CrossPromoEventHandler = std::function<void(CrossPromoState)>;
using AdBannerEventHandler = std::function<void(bool show)>;

// The enum value's name ("closed").
std::string_view AdStateName(AdState state);
std::string_view CrossPromoStateName(CrossPromoState state);
// "BOTTOM" or "TOP": the upper-cased name.
std::string_view BannerPositionWireName(QuillBannerPosition position);

// The value named exactly (case-sensitive) by `name`; none for any other text.
std::optional<AdState> ParseAdState(std::string_view name);
std::optional<CrossPromoState> ParseCrossPromoState(std::string_view name);

}  // namespace Quillfern::Ads
