#pragma once
// The medal places of one leaderboard for its rows. A screen carries one
// look (`RankInfo`) per medal class; the board's trophies, in the order the
// service lists them, each cover the places from where the previous one
// ended up to their MaxPlace with the look of their class. A trophy whose
// class has no look covers nothing. The list stops at `rows` places (the
// board's length), whatever place count the service sent.

#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

// The look of one medal class: its badge and the colour of the place number.
struct RankInfo {
    TrophyType type = TrophyType::None;
    std::shared_ptr<const Engine::Sprite> sprite;
    Engine::Color32 color{255, 255, 255, 255};
};

// Gold, silver, bronze and copper: a disc in the medal's colour each.
[[nodiscard]] const std::vector<RankInfo>& DefaultRanksInfo();

// Item k is the medal of place index k.
[[nodiscard]] std::vector<RankData> CreateRanksData(const std::vector<TrophyInfo>& trophies,
                                                    const std::vector<RankInfo>& ranksInfo, int rows);

}  // namespace Quillfern::Tournaments
