/*
 * Runs CreateRanksData over a table of trophy lists and checks which trophy each place got and how
 * it looks. Each case names its own look list, and the results are compared with that list, so the
 * checks hold for the default looks and for a reduced set alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sdk/tournaments/ui/leaderboards/medal_badges.h"

namespace Quillfern::Tournaments {
namespace {

// Starts from value-initialised service data and sets just the three fields that CreateRanksData
// reads.
TrophyInfo Band(TrophyType type, int maxPlace, std::uint32_t id) {
    TrophyInfo band{TournamentsResponseTournamentTrophyData{}};
    band.TrophyType = type;
    band.MaxPlace = maxPlace;
    band.AwardResourceId = id;
    return band;
}

TEST(CreateRanksDataTest, TrophiesCoverThePlacesInListOrderWithTheLookOfTheirClass) {
    const auto& looks = DefaultRanksInfo();
    // Relies on the order of DefaultRanksInfo: 0 is gold and 2 is bronze, which leaves silver
    // without a look.
    const std::vector<RankInfo> goldAndBronze = {looks[0], looks[2]};
    struct Case {
        const char* name;
        std::vector<TrophyInfo> bands;
        const std::vector<RankInfo>* ranksInfo;
        int rows;
        // Award ids rather than classes, so two bands of one class can be told apart, such as the
        // gold bands 8 and 1.
        std::vector<std::uint32_t> medals;  // by place
    };
    // In the second case bronze fills indices 0-4 first; gold (1) and silver (3) end before index
    // 5, so they add nothing.
    const Case cases[] = {
        {"gold, silver, bronze",
         {Band(TrophyType::Gold, 1, 1), Band(TrophyType::Silver, 3, 2), Band(TrophyType::Bronze, 5, 3)},
         &looks,
         40,
         {1, 2, 2, 3, 3}},
        {"a later trophy starts where the earlier ended",
         {Band(TrophyType::Bronze, 5, 3), Band(TrophyType::Gold, 1, 1), Band(TrophyType::Silver, 3, 2)},
         &looks,
         40,
         {3, 3, 3, 3, 3}},
        {"a class without a look covers nothing",
         {Band(TrophyType::Gold, 1, 1), Band(TrophyType::Silver, 3, 2), Band(TrophyType::Bronze, 5, 3)},
         &goldAndBronze,
         40,
         {1, 3, 3, 3, 3}},
        {"no medal and empty bands skipped",
         {Band(TrophyType::None, 10, 9), Band(TrophyType::Gold, 0, 8), Band(TrophyType::Gold, 2, 1)},
         &looks,
         40,
         {1, 1}},
        {"a huge place count from the service", {Band(TrophyType::Gold, 2000000000, 1)}, &looks, 3, {1, 1, 1}},
        {"no bands", {}, &looks, 40, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranks = CreateRanksData(c.bands, *c.ranksInfo, c.rows);
        std::vector<std::uint32_t> medals;
        for (const auto& rank : ranks) {
            medals.push_back(rank.MedalId);
            const auto look = std::find_if(c.ranksInfo->begin(), c.ranksInfo->end(),
                                           [&](const RankInfo& info) { return info.type == rank.Type; });
            // Must stop the test on failure, since the next checks dereference look.
            ASSERT_NE(look, c.ranksInfo->end());
            // Compares pointers: the row must carry the very sprite from the list.
            EXPECT_EQ(rank.RankSprite, look->sprite);
            EXPECT_EQ(rank.Color, look->color);
        }
        // Comparing whole vectors checks the length too, so a medal beyond the expected places
        // fails.
        EXPECT_EQ(medals, c.medals);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
