/*
 * Turns the raw figures into the statistics window's texts, with no state kept between calls.
 */
#include "game/menus/statistics/statistics_format.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace Harrowdeck::Menus {

std::string WinRateText(std::int32_t wins, std::int32_t totalGames) {
    if (totalGames == 0) return "0";
    const float share = static_cast<float>(wins) / static_cast<float>(totalGames) * 100.0f;
    // nearbyint follows the current rounding mode; pin it to halves-to-even.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // 1 of 8 is 12.5 and becomes 12; 3 of 8 is 37.5 and becomes 38.
    const auto rounded = static_cast<long long>(std::nearbyint(share));
    // Put back so the thread's later floating-point work keeps its own mode.
    std::fesetround(previous);
    return std::to_string(rounded) + "%";
}

std::string BestTimeText(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace Harrowdeck::Menus
