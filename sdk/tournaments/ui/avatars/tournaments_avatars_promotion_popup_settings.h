#pragma once
// What the avatars promotion popup is opened with: sorting, the avatar the
// leaderboard awards, an optional custom description key, the avatar gate,
// the texts and the clock of the countdown, the tournament, the analytics
// placement and the close action.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/tournaments/model/leaderboard_records.h"

namespace Quillfern::Tournaments {

class TournamentEvent;
class TournamentsAvatarController;

struct TournamentsAvatarsPromotionPopupSettings {
    bool OverrideSorting = false;
    int SortingOrder = 0;
    TournamentsAvatarInfo AvatarInfo{TournamentsResponseAvatarData{}};
    std::string CustomDescriptionKey;
    TournamentsAvatarController* AvatarController = nullptr;
    // The display text of a key (shaped for Arabic) and whether the language is Arabic.
    std::function<std::string(const std::string&)> Text;
    bool IsArabic = false;
    std::shared_ptr<TournamentEvent> CurrentTournament;
    // Server time (Unix seconds) and the countdown's text of seconds left.
    std::function<std::int64_t()> Now;
    std::function<std::string(std::int64_t)> FormatTimeLeft;
    std::string Placement;
    std::function<void()> OnCloseClicked;
};

}  // namespace Quillfern::Tournaments
