#pragma once
// PlayerEntryConfig: what every row of one leaderboard shares: the medal
// places, the texts and number format, fonts, row colours, the avatar and
// awards controllers, and the popover sorting. The leaderboards screen fills
// one per leaderboard.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/text/text_layout.h"
#include "sdk/tournaments/integration/tournaments_enums.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Quillfern::Tournaments {

class LeaderboardUserData;
class PlayerEntryFontsProvider;
class TournamentsAvatarController;
class TournamentsAwardsController;

// One medal place: its medal class, the badge, the colour of the place number on it and the
// medal's award resource id.
struct PlayerEntryRankData {
    TrophyType Type = TrophyType::None;
    std::shared_ptr<const Engine::Sprite> RankSprite;
    Engine::Color32 Color{255, 255, 255, 255};
    std::uint32_t MedalId = 0;
};
using RankData = PlayerEntryRankData;

// The colours the row theme paints: the row, the player's highlighter
// ("selector"), names and scores (and unranked place numbers) of ordinary
// and of highlighted rows, and the divider.
struct PlayerEntryTheme {
    Engine::Color row{1, 1, 1, 1};
    Engine::Color _entrySelectorColor{1.0f, 0.93f, 0.7f, 1};
    Engine::Color _entryTitleColor{0.12f, 0.12f, 0.14f, 1};
    Engine::Color _entryDividerColor{0.88f, 0.88f, 0.9f, 1};
    Engine::Color _entryTitleHighlightedColor{0.12f, 0.12f, 0.14f, 1};

    PlayerEntryTheme() = default;
    explicit PlayerEntryTheme(bool forWidget) { UpdateColors(forWidget); }
    // Takes the current theme's "tn_player", "tn_player_highlighted",
    // "tn_player_selector" and "tn_player_divider" (with "_widget" appended
    // for the win-screen widget); a key the theme lacks keeps its colour.
    void UpdateColors(bool forWidget);
};
using LeaderboardPlayerEntryTheme = PlayerEntryTheme;

struct PlayerEntryConfig {
    // Item k for place index k; a place is ranked when its index is below the size.
    std::vector<PlayerEntryRankData> RanksData;
    // The display text of a key (shaped for Arabic), the "N0" number format
    // of the current language, and whether that language is Arabic.
    std::function<std::string(const std::string&)> Text;
    std::function<std::string(std::int32_t)> FormatNumber;
    bool IsArabic = false;
    PlayerEntryFontsProvider* Fonts = nullptr;
    PlayerEntryTheme Theme;
    TournamentsAvatarController* AvatarController = nullptr;
    TournamentsAwardsController* AwardsController = nullptr;
    // The star icon beside the score on every row (when the row has one).
    bool UseStarIcon = false;
    // True while gifts wait for the fly-in that follows the promotion popup:
    // new gifts start transparent.
    std::function<bool()> GiftsWaitForFlyIn;
    // Closes every gift popover of the leaderboard.
    std::function<void()> HidePopovers;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    // Where open popovers stand: above the list, outside its clipping.
    Engine::Transform* PopoverLayer = nullptr;

    [[nodiscard]] std::string FormatScore(std::int32_t score) const;
    // Another player's name cut with "..." to the label's width; the "you"
    // text ("tournaments_leaderboards_you_pointer") on the player's own row.
    [[nodiscard]] std::string FormatName(const Engine::UI::Text& label, const LeaderboardUserData& user) const;
    [[nodiscard]] Engine::HorizontalAlignment GetNameTextAnchor() const {
        return IsArabic ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left;
    }
};

}  // namespace Quillfern::Tournaments
