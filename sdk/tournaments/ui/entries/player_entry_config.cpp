/*
 * Turns scores and user names into the text of a row, with a fallback for each formatter that is
 * not set.
 */
#include "sdk/tournaments/ui/entries/player_entry_config.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/localization/tournaments_text_utils.h"

namespace Quillfern::Tournaments {

std::string PlayerEntryConfig::FormatScore(std::int32_t score) const {
    return FormatNumber ? FormatNumber(score) : std::to_string(score);
}

std::string PlayerEntryConfig::FormatName(const Engine::UI::Text& label, const LeaderboardUserData& user) const {
    // Without a Text function the player's row gets an empty name, not the user's own.
    if (user.IsPlayer()) return Text ? Text("tournaments_leaderboards_you_pointer") : std::string();
    const auto& rect = static_cast<const Engine::UI::RectTransform&>(label.GetTransform());
    // The cut uses the label's width at this moment, so lay the row out before formatting the
    // name.
    return TournamentsTextUtils::GetTrunkedUsername(user.Name(), "...", rect.GetRect().width, &label);
}

}  // namespace Quillfern::Tournaments
