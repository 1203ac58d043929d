/*
 * Feeds the provider hand-made month tables, or none at all, and checks the chosen id, the cards,
 * the flag and the reports. The fixture's fallback is predictable: the draw returns a fixed id and
 * logs its range, and the cards encode the id they were dealt for. Analytics calls are collected
 * as text, so a case can also prove that nothing was reported.
 */
#include "game/adapters/dailychallenge/spider_daily_level_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/level_constants.h"

namespace Harrowdeck::Adapters::DailyChallenge {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Flattens each handled exception into one line, so source, reason, object and message are
// compared together.
class Reports final : public Core::IGameAnalytics {
public:
    void SendScreenActionWasteTrigger(const Core::GameBase&) override {}
    void SendGameHandledException(const std::string& source, Core::ExceptionReason reason, const std::string& object,
                                  const std::string& message) override {
        Log.push_back(source + " " + Core::ToString(reason) + " " + object + " " + message);
    }
    std::vector<std::string> Log;
};

// A month table of `days` entries, day d holding `id(d)`.
template <typename F>
Bytes Table(int days, F id) {
    Bytes bytes;
    for (int d = 1; d <= days; ++d) {
        const int v = id(d);
        bytes.push_back(static_cast<std::uint8_t>(v & 0xff));
        // The high byte goes second: 301 is written as 45, then 1.
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return bytes;
}

class SpiderDailyLevelProviderTest : public ::testing::Test {
protected:
    SpiderDailyLevelProviderTest() { Core::Data::SpiderLevelsConstants::ResetForTests(); }
    DailyLevelProvider::Fallback Fallback() {
        // Every card byte is the id modulo 200, which fits in one byte: 301 gives 101 and 77 gives
        // 77.
        return {[](int id) { return Bytes(104, static_cast<std::uint8_t>(id % 200)); },
                [this](int min, int max) {
                    Draws.push_back(std::to_string(min) + ".." + std::to_string(max));
                    // No case expects 77 from its table, so this id marks a drawn level.
                    return 77;
                }};
    }
    Reports Hub;
    std::vector<std::string> Draws;
    // The null manager means that GetLevel finds no table; tests with content call FromContent
    // directly.
    SpiderDailyLevelProvider Provider{nullptr, &Hub, Fallback()};
    const int Count = Core::Data::SpiderLevelsConstants::NumOfLevels();
    const std::string Range = "1.." + std::to_string(Core::Data::SpiderLevelsConstants::NumOfLevels());
};

TEST_F(SpiderDailyLevelProviderTest, TheDaysEntryOfTheMonthTableIsTheDealOrARandomOneIsReported) {
    // February's table has 29 entries; entry d is 300 + d, day 20 holds a high id (two bytes, little-endian).
    const Bytes february = Table(29, [&](int d) {
        // Days 20 to 22 hold the edges of the valid range: the last id, one above it, and zero.
        return d == 20 ? Count : d == 21 ? Count + 1 : d == 22 ? 0 : 300 + d;
    });
    // All cases use February 2024, a leap year, so day 29 is a valid date and a 28-entry table
    // runs out exactly there.
    const struct {
        const char* name;
        int day;
        std::optional<Bytes> table;
        bool exists;
        int levelId;
        std::string report;  // empty: none
    } cases[] = {
        {"first day", 1, february, true, 301, ""},
        {"leap day", 29, february, true, 329, ""},
        {"the last deal in use", 20, february, true, Count, ""},
        {"above the deals in use", 21, february, false, 77,
         "dc invalid_value level_id Wrong level_id = " + std::to_string(Count + 1) +
             ". Level_id must be in range = [1," + std::to_string(Count) + "]"},
        {"zero", 22, february, false, 77,
         "dc invalid_value level_id Wrong level_id = 0. Level_id must be in range = [1," + std::to_string(Count) + "]"},
        {"a table shorter than its month", 29, Table(28, [](int d) { return d; }), false, 77,
         "dc invalid_value level_id Wrong level_id = 0. Level_id must be in range = [1," + std::to_string(Count) + "]"},
        {"no table", 3, std::nullopt, false, 77, "dc no_data levels levels in qfr_pack for 2_2024 is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hub.Log.clear();
        Draws.clear();
        // Starts as the opposite of the expected value, so the check fails if FromContent leaves
        // the flag untouched.
        bool exists = !c.exists;
        const auto level = Provider.FromContent(Engine::DateTime(2024, 2, c.day), c.table, exists);
        EXPECT_EQ(exists, c.exists);
        EXPECT_EQ(level.LevelId, c.levelId);
        EXPECT_EQ(level.CardBytes, Bytes(104, static_cast<std::uint8_t>(c.levelId % 200)));
        if (c.report.empty()) {
            EXPECT_TRUE(Hub.Log.empty());
            // A valid entry must not touch the random source at all.
            EXPECT_TRUE(Draws.empty());
        } else {
            EXPECT_EQ(Hub.Log, std::vector<std::string>{c.report});
            // Exactly one draw, over the full range from 1 to Count.
            EXPECT_EQ(Draws, std::vector<std::string>{Range});
        }
    }
}

TEST_F(SpiderDailyLevelProviderTest, WithoutContentEveryCallDrawsAgainAndTheRulesEngineTakesTheDeal) {
    EXPECT_EQ(Provider.MaxLevelsCount(), Count);
    // This overload takes date ticks and no flag, yet ends in the same fallback as the one below.
    const auto deal = Provider.GetLevel(Core::GameDataProvider::DateTicks::FromDate(2024, 3, 7));
    EXPECT_EQ(deal.LevelId, 77);
    EXPECT_EQ(deal.CardBytes.size(), 104U);
    bool exists = true;
    EXPECT_TRUE(Provider.GetLevel(Engine::DateTime(2024, 3, 7), exists));
    EXPECT_FALSE(exists);
    // Two calls for the same day give two reports and two draws, which shows that no result is
    // kept between them.
    EXPECT_EQ(Hub.Log.size(), 2U);
    EXPECT_EQ(Draws.size(), 2U);
}

}  // namespace
}  // namespace Harrowdeck::Adapters::DailyChallenge
