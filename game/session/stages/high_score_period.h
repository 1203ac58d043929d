/*
 * Names the four spans that high scores are compared over, with explicit numbers from 1, and gives
 * each its text.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Harrowdeck::Session {

enum class HighScorePeriod : std::int32_t { Day = 1, Week = 2, Month = 3, AllTime = 4 };

[[nodiscard]] constexpr std::string_view ToString(HighScorePeriod period) {
    switch (period) {
        case HighScorePeriod::Day:
            return "Day";
        case HighScorePeriod::Week:
            return "Week";
        case HighScorePeriod::Month:
            return "Month";
        case HighScorePeriod::AllTime:
            return "AllTime";
    }
    // Reached only by a number cast to the enum outside 1 to 4.
    return "";
}

}  // namespace Harrowdeck::Session
