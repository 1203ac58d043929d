#include <gtest/gtest.h>

#include <vector>

#include "sdk/tournaments/ui/leaderboards/medal_badges.h"

namespace Quillfern::Tournaments {
namespace {

TrophyInfo Band(TrophyType type, int maxPlace, std::uint32_t id) {
    TrophyInfo band{TournamentsResponseTournamentTrophyData{}};
    band.TrophyType = type;
    band.MaxPlace = maxPlace;
    band.AwardResourceId = id;
    return band;
}

TEST(LeaderboardRanksDataTest, EachPlaceTakesTheNarrowestBandAndTheListStopsAtTheBoard) {
    struct Case {
        const char* name;
        std::vector<TrophyInfo> bands;
        int rows;
        std::vector<std::uint32_t> medals;  // by place
    };
    const Case cases[] = {
        {"bands in any order",
         {Band(TrophyType::Bronze, 5, 3), Band(TrophyType::Gold, 1, 1), Band(TrophyType::Silver, 3, 2)},
         40,
         {1, 2, 2, 3, 3}},
        {"no medal and empty bands skipped",
         {Band(TrophyType::None, 10, 9), Band(TrophyType::Gold, 0, 8), Band(TrophyType::Gold, 2, 1)},
         40,
         {1, 1}},
        {"a huge place count from the service", {Band(TrophyType::Gold, 2000000000, 1)}, 3, {1, 1, 1}},
        {"no bands", {}, 40, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranks = LeaderboardRanksData(c.bands, c.rows);
        std::vector<std::uint32_t> medals;
        for (const auto& rank : ranks) {
            medals.push_back(rank.MedalId);
            EXPECT_NE(rank.RankSprite, nullptr);
        }
        EXPECT_EQ(medals, c.medals);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
