#pragma once
// The game's interstitial placements and the placement names the native ads
// module receives.

#include <cstdint>

namespace Harrowdeck::Shop {

enum class AdPlacement : std::int32_t {
    None = 0,
    LevelStart = 1,
    GameWin = 2,
    Waste = 3,
    Foundation = 4,
    SpiderDealCards = 5,
    SpiderFoundation = 6,
};

// True for the placements shown during play (Waste to SpiderFoundation).
[[nodiscard]] constexpr bool IsInProgressPlacement(AdPlacement placement) {
    return placement >= AdPlacement::Waste && placement <= AdPlacement::SpiderFoundation;
}

struct InterstitialPlacement {
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_COMPLETED = "level_completed";
    static constexpr const char* GAMESCREEN_PROGRESS = "gamescreen_progress";
    static constexpr const char* GAMESCREEN_PROGRESS_IS_READY_FALSE = "gamescreen_progress_is_ready_false";
};

struct BannerPlacement {
    static constexpr const char* BOTTOM = "bottom";
};

}  // namespace Harrowdeck::Shop
