/*
 * Checks how the daily level provider turns a day's content into a deal, first for the record
 * reader alone, then for the Klondike, base and Spider providers. The two fixtures pass a null
 * manager, so a provider's GetLevel finds no content, while FromContent is handed bytes directly
 * to try good and damaged ones. The fallback's deal and random functions are fakes, and the
 * analytics hub writes each report to a log. A test can thus tell a day's own deal from a random
 * one by the flag, the level id, the recorded draws and the log. One test reads the real month
 * packs under the source root.
 */
#include "game/adapters/dailychallenge/daily_level_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/adapters/dailychallenge/spider_daily_level_provider.h"
#include "game/rules/deals/card_data_model.h"
#include "game/save/level_constants.h"
#include "game/save/records/record_codecs.h"
#include "hd_source_dir.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace Harrowdeck::Adapters::DailyChallenge {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes a level into the container bytes a pack record holds. A failed encoding is only an
// EXPECT, since ASSERT cannot be used in a function that returns a value, so the test goes on with
// whatever bytes were written.
Bytes Write(const HarrowdeckDCLevel& level) {
    Bytes bytes;
    Quillfern::Serializer::SerializerError error;
    EXPECT_TRUE(
        Quillfern::Serializer::GeneratedContainer<HarrowdeckDCLevel>::SerializeContainerSafe(level, bytes, error))
        << error.Message;
    return bytes;
}

// The cards are simply numbered 0, 1, 2 and so on, so the deal is no real deck. That is enough
// where only the count and the unchanged round trip matter.
HarrowdeckDCLevel Level(int id, std::size_t cards) {
    HarrowdeckDCLevel level;
    level.LevelId = id;
    for (std::size_t i = 0; i < cards; ++i) level.CardBytes.push_back(static_cast<std::uint8_t>(i));
    return level;
}

// What the provider reports.
class Reports final : public Core::IGameAnalytics {
public:
    void SendScreenActionWasteTrigger(const Core::GameBase&) override {}
    // Joins the four parts with single spaces, so the expected strings in the tests pin the
    // source, reason, object and message together as well as their order.
    void SendGameHandledException(const std::string& source, Core::ExceptionReason reason, const std::string& object,
                                  const std::string& message) override {
        Log.push_back(source + " " + Core::ToString(reason) + " " + object + " " + message);
    }
    std::vector<std::string> Log;
};

// Hub, Draws and NextDraw are declared before Provider because members are built in that order,
// and Provider is given the hub's address and callbacks that use the other two.
class KlondikeDailyLevelProviderTest : public ::testing::Test {
protected:
    KlondikeDailyLevelProvider::Fallback Fallback() {
        // The level id is readable from the cards: id 4321 gives 52 bytes of 4321 % 200 = 121. The
        // modulo keeps the value within one byte.
        return {[](int id) { return Bytes(52, static_cast<std::uint8_t>(id % 200)); },
                [this](int min, int max) {
                    Draws.push_back(std::to_string(min) + ".." + std::to_string(max));
                    // Read at the time of the draw, so a test can change NextDraw between two
                    // calls and see whether the provider really drew again.
                    return NextDraw;
                }};
    }
    Reports Hub;
    std::vector<std::string> Draws;
    int NextDraw = 4321;
    KlondikeDailyLevelProvider Provider{nullptr, &Hub, Fallback()};
    Engine::DateTime March7{2024, 3, 7};
};

// The reader can fail in two ways that callers tell apart by the error text: bytes that do not
// decode leave a message, while a record that decodes with the wrong number of cards leaves it
// empty. The level id is not checked against the 10000 levels of the store, hence the case with
// 27000.
TEST(DailyLevelRecordTest, OnlyADecodedRecordOfFiftyTwoCardsIsADayRecord) {
    const struct {
        const char* name;
        Bytes bytes;
        bool read;
        bool decodeError;
    } cases[] = {
        {"52 cards", Write(Level(17, 52)), true, false},
        {"a level id outside 1..10000 is kept", Write(Level(27000, 52)), true, false},
        {"51 cards", Write(Level(17, 51)), false, false},
        {"53 cards", Write(Level(17, 53)), false, false},
        {"no cards", Write(HarrowdeckDCLevel{5, {}}), false, false},
        {"empty", Bytes{}, false, true},
        {"cut short",
         [] {
             auto b = Write(Level(17, 52));
             b.resize(b.size() / 2);
             return b;
         }(),
         false, true},
        {"another container", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto record = ReadDailyLevelRecord(c.bytes, error);
        EXPECT_EQ(record.has_value(), c.read);
        EXPECT_EQ(!error.empty(), c.decodeError) << error;
        if (record) {
            // Only the two readable cases get here, so the name is enough to choose between the
            // expected ids 17 and 27000.
            EXPECT_EQ(*record, c.name == std::string("52 cards") ? Level(17, 52) : Level(27000, 52));
        }
    }
}

// The month packs the app ships and the stand-in server serves are the same
// bytes, and every day of each month (February with its 29th) holds a deal
// record this reader takes: a full deck, so no day falls back to a random deal.
TEST(DailyLevelRecordTest, EveryDayOfTheShippedAndServedPacksIsAFullDeck) {
    const std::string root = HD_SOURCE_DIR;
    // February counts 29 days because the packs are kept per month and not per year, so the same
    // pack has to serve leap years too.
    const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Sorted once here, as each day's cards are sorted below: equal sorted lists mean the same
    // cards with the same multiplicity, whatever the order of the deal.
    auto deck = Core::Cards::Models::DealEncoding::FullDeckBytes(1);
    std::sort(deck.begin(), deck.end());
    std::set<Bytes> deals;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // The shipped pack is named 2000 plus the month, so March is 2003, while the served file
        // pads the month to two digits, month_03.qfr.
        const std::string shipped =
            root + "/data/Quillfern/com.quillfern.dailychallenge/android/release/" + std::to_string(2000 + month);
        const std::string served = root + "/devserver/fixtures/dailychallenge/packs/month_" + (month < 10 ? "0" : "") +
                                   std::to_string(month) + ".qfr";
        std::ifstream a(shipped, std::ios::binary);
        std::ifstream b(served, std::ios::binary);
        // Stops here when either file fails to open; two unreadable streams would otherwise both
        // give empty bytes and compare as equal.
        ASSERT_TRUE(a && b);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(a), {}), Bytes(std::istreambuf_iterator<char>(b), {}));
        Quillfern::QFR::QFRPackageParser pack;
        ASSERT_TRUE(pack.Initialize(shipped));
        for (int day = 1; day <= days[month - 1]; ++day) {
            SCOPED_TRACE(day);
            // Neither number is padded: 7 March is level_3_7. The provider's reports use the same
            // form.
            const auto bytes = pack.ResourceBytes("level_" + std::to_string(month) + "_" + std::to_string(day));
            ASSERT_TRUE(bytes);
            std::string error;
            const auto record = ReadDailyLevelRecord(*bytes, error);
            ASSERT_TRUE(record) << error;
            Bytes cards(record->CardBytes.begin(), record->CardBytes.end());
            // Inserted before the sort below. Once sorted, every full deck is the same list, and
            // the set would shrink to a single entry.
            deals.insert(cards);
            std::sort(cards.begin(), cards.end());
            EXPECT_EQ(cards, deck);
        }
        // The day after the month's last must have no record, for instance level_2_30 or
        // level_4_31, which shows that the table of days matches the packs.
        EXPECT_FALSE(pack.ResourceBytes("level_" + std::to_string(month) + "_" + std::to_string(days[month - 1] + 1)));
        pack.Dispose();
    }
    // Seven months of 31 days, four of 30 and one of 29 make 217 + 120 + 29 = 366. A deal repeated
    // on two days would lower the count.
    EXPECT_EQ(deals.size(), 366U) << "each day its own deal";
}

// The flag starts false, so the provider has to set it. The id 27000 lies outside the store's
// range and still comes back unchanged, with no random draw made.
TEST_F(KlondikeDailyLevelProviderTest, ADayRecordIsTheDealAsDecodedWithoutReport) {
    bool exists = false;
    const auto level = Provider.FromContent(March7, Write(Level(27000, 52)), exists);
    EXPECT_TRUE(exists);
    EXPECT_EQ(level, Level(27000, 52));
    EXPECT_TRUE(Hub.Log.empty());
    EXPECT_TRUE(Draws.empty());
}

TEST_F(KlondikeDailyLevelProviderTest, WithoutAUsableRecordEveryCallDrawsARandomDealAndReportsIt) {
    // The text for a day without a decoding error. It serves both for absent content and for a
    // record that decodes with the wrong number of cards.
    const std::string missing = "dc no_data level_3_7 level_3_7 contents in qfr_pack for 3_2024 is null, ex nine";
    bool exists = true;
    // No content at all (the manager is not started): the pack is asked again on each call.
    auto level = Provider.GetLevel(March7, exists);
    ASSERT_TRUE(level);
    EXPECT_FALSE(exists);
    EXPECT_EQ(level->LevelId, 4321);
    EXPECT_EQ(level->CardBytes.size(), 52U);
    NextDraw = 9;
    level = Provider.GetLevel(March7, exists);
    EXPECT_EQ(level->LevelId, 9);
    // Two calls, two draws over the full range of LevelsCount, both ends included. A cached first
    // deal would leave a single entry here and a single report.
    EXPECT_EQ(Draws, (std::vector<std::string>{"1..10000", "1..10000"}));
    EXPECT_EQ(Hub.Log, (std::vector<std::string>{missing, missing}));

    Hub.Log.clear();
    // A record of 53 cards decodes, so there is no decoding error to name and the report reads as
    // if the content were absent, here for 25 December.
    Provider.FromContent(Engine::DateTime(2024, 12, 25), Write(Level(3, 53)), exists);
    EXPECT_FALSE(exists);
    Provider.FromContent(March7, Bytes{200, 0}, exists);
    ASSERT_EQ(Hub.Log.size(), 2U);
    EXPECT_EQ(Hub.Log[0], "dc no_data level_12_25 level_12_25 contents in qfr_pack for 12_2024 is null, ex nine");
    // A record that does not decode names the decoding error.
    EXPECT_EQ(Hub.Log[1].rfind("dc no_data level_3_7 level_3_7 contents in qfr_pack for 3_2024 is null, ex ", 0), 0U);
    // The prefix check above leaves the decoder's wording open; this line only demands that it
    // differs from the text used when there is no decoding error.
    EXPECT_NE(Hub.Log[1], missing);
}

// Calls the overload that takes ticks, which the Klondike class makes visible again with its using
// declaration. It must reach the overridden GetLevel: the base version would give level id 0 and
// not the fallback's 4321.
TEST_F(KlondikeDailyLevelProviderTest, TheRulesEngineTakesTheDealOfTheTicksDate) {
    const auto deal = Provider.GetLevel(Core::GameDataProvider::DateTicks::FromDate(2024, 3, 7));
    EXPECT_EQ(deal.LevelId, 4321);
    EXPECT_EQ(deal.CardBytes, Bytes(52, static_cast<std::uint8_t>(4321 % 200)));
    EXPECT_EQ(Hub.Log.size(), 1U);
    EXPECT_NE(Hub.Log[0].find("level_3_7"), std::string::npos);
}

// With neither manager nor analytics the base must still answer: no deal, the flag cleared from
// true, and a level id of 0 through the overload for ticks.
TEST(DailyLevelProviderBaseTest, TheBaseHasNoDeals) {
    DailyLevelProvider base(nullptr, nullptr);
    bool exists = true;
    EXPECT_FALSE(base.GetLevel(Engine::DateTime(2024, 3, 7), exists));
    EXPECT_FALSE(exists);
    EXPECT_EQ(base.MaxLevelsCount(), 0);
    EXPECT_EQ(base.GetLevel(Core::GameDataProvider::DateTicks::FromDate(2024, 3, 7)).LevelId, 0);
}

// A month table of `days` entries, day d holding `id(d)`.
template <typename F>
Bytes Table(int days, F id) {
    Bytes bytes;
    for (int d = 1; d <= days; ++d) {
        const int v = id(d);
        // Two bytes per day, the low one first: 301 is 0x012D and is stored as 0x2D, 0x01. Ids up
        // to 65535 fit.
        bytes.push_back(static_cast<std::uint8_t>(v & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return bytes;
}

class SpiderDailyLevelProviderTest : public ::testing::Test {
protected:
    SpiderDailyLevelProviderTest() { Core::Data::SpiderLevelsConstants::ResetForTests(); }
    DailyLevelProvider::Fallback Fallback() {
        // A Spider deal has 104 cards, two decks. As in the Klondike fixture the byte value shows
        // the id the deal was asked for.
        return {[](int id) { return Bytes(104, static_cast<std::uint8_t>(id % 200)); },
                [this](int min, int max) {
                    Draws.push_back(std::to_string(min) + ".." + std::to_string(max));
                    return 77;
                }};
    }
    Reports Hub;
    std::vector<std::string> Draws;
    SpiderDailyLevelProvider Provider{nullptr, &Hub, Fallback()};
    const int Count = Core::Data::SpiderLevelsConstants::NumOfLevels();
    const std::string Range = "1.." + std::to_string(Core::Data::SpiderLevelsConstants::NumOfLevels());
};

// The Spider content holds level ids and no cards, so the store's deal function supplies the cards
// for a valid day as well; only the random draw is reserved for the fallback. The range check
// takes 1 and Count and refuses 0 and Count + 1. An entry beyond the table's end, day 29 of a
// 28-day table, counts as id 0 and is reported in the same way.
TEST_F(SpiderDailyLevelProviderTest, TheDaysEntryOfTheMonthTableIsTheDealOrARandomOneIsReported) {
    // February's table has 29 entries; entry d is 300 + d, day 20 holds a high id (two bytes, little-endian).
    const Bytes february = Table(29, [&](int d) {
        return d == 20 ? Count : d == 21 ? Count + 1 : d == 22 ? 0 : 300 + d;
    });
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
        // Starts as the opposite of the expected value, so a provider that left the flag untouched
        // would fail in every case.
        bool exists = !c.exists;
        const auto level = Provider.FromContent(Engine::DateTime(2024, 2, c.day), c.table, exists);
        EXPECT_EQ(exists, c.exists);
        EXPECT_EQ(level.LevelId, c.levelId);
        // Id 301 expects 104 bytes of 101, and the fallback's 77 expects bytes of 77, so the cards
        // must belong to the id that was returned.
        EXPECT_EQ(level.CardBytes, Bytes(104, static_cast<std::uint8_t>(c.levelId % 200)));
        if (c.report.empty()) {
            EXPECT_TRUE(Hub.Log.empty());
            EXPECT_TRUE(Draws.empty());
        } else {
            EXPECT_EQ(Hub.Log, std::vector<std::string>{c.report});
            EXPECT_EQ(Draws, std::vector<std::string>{Range});
        }
    }
}

TEST_F(SpiderDailyLevelProviderTest, WithoutContentEveryCallDrawsAgainAndTheRulesEngineTakesTheDeal) {
    EXPECT_EQ(Provider.MaxLevelsCount(), Count);
    const auto deal = Provider.GetLevel(Core::GameDataProvider::DateTicks::FromDate(2024, 3, 7));
    EXPECT_EQ(deal.LevelId, 77);
    EXPECT_EQ(deal.CardBytes.size(), 104U);
    bool exists = true;
    EXPECT_TRUE(Provider.GetLevel(Engine::DateTime(2024, 3, 7), exists));
    EXPECT_FALSE(exists);
    // One report and one draw from each of the two calls above, although they ask for the same
    // date through different overloads.
    EXPECT_EQ(Hub.Log.size(), 2U);
    EXPECT_EQ(Draws.size(), 2U);
}

}  // namespace
}  // namespace Harrowdeck::Adapters::DailyChallenge
