/*
 * Checks the path of a deal from its encoding to the chosen level: byte and text decoding, seeded
 * generation, packaged level records, and the sources that pick a level number and return its
 * cards. Package tests share a fixture that writes a small level package into a temporary folder
 * and keeps copy versions in an in-memory store. Chooser tests pass stub level stores and mostly
 * seeded generators, so a pick can be checked without real deals. The last tests read the win rate
 * tables from the source tree and compare their rows with the level numbering of the choosers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/platform/testing/full_disk.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/deals/level_stores.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/test_support/rules_test_game.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Harrowdeck::Core::GameDataProvider {
namespace {

using S = CardSuit;
using R = CardRank;

// Keeps handled-exception reports in call order, so a test can check how many were sent and what
// they said. The waste trigger is ignored.
class RecordingAnalytics final : public IGameAnalytics {
public:
    void SendScreenActionWasteTrigger(const GameBase&) override {}
    void SendGameHandledException(const std::string& source, ExceptionReason reason, const std::string& object,
                                  const std::string& message) override {
        reports.push_back(GameHandledException{source, reason, object, message});
    }
    std::vector<GameHandledException> reports;
};

TEST(DealEncoding, BytesDecodeBySuitAndRankNumber) {
    struct Case {
        std::uint8_t byte;
        S suit;
        R rank;
    };
    // Covers both ends of the byte range and the joker slots. Byte 39 is 2 * 14 + 11, so suit 2 is
    // hearts and rank 11, counted from A = 0, is the queen.
    const Case cases[] = {{0, S::Clubs, R::A},   {14, S::Diamonds, R::A},  {28, S::Hearts, R::A},
                          {42, S::Spades, R::A}, {13, S::Clubs, R::Joker}, {55, S::Spades, R::Joker},
                          {39, S::Hearts, R::Q}, {54, S::Spades, R::K}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        const auto card = DealEncoding::CreateCardDataModel(c.byte);
        EXPECT_EQ(card.CardSuit, c.suit);
        EXPECT_EQ(card.CardRank, c.rank);
        // Encoding the pair again must give the same byte, so the two directions cannot drift
        // apart.
        EXPECT_EQ(DealEncoding::CardToByte(c.suit, c.rank), c.byte);
    }
    try {
        // 56 is the first value past the last valid byte, 3 * 14 + 13 = 55.
        DealEncoding::CreateCardDataModel(56);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Card byte 56 is out of range [0,56)");
    }
    const auto reversed =
        LevelDataProviderBase::Reversed(DealEncoding::ParseCards(std::vector<std::uint8_t>{0, 14, 28, 42}));
    EXPECT_EQ(reversed.front().CardSuit, S::Spades);
    EXPECT_EQ(reversed.back().CardSuit, S::Clubs);
}

TEST(DealEncoding, TextSkipsEntriesThatAreNotTwoCharacters) {
    // Four entries are split out: the empty one and the three-character one are dropped. Of the
    // two kept, the reversal puts the last one, d4, at index 0.
    const auto cards = LevelDataProviderBase::Reversed(DealEncoding::ParseCards(std::string_view("a1,,kk0,d4")));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], (CardDataModel{S::Spades, R::Q}));
    EXPECT_EQ(cards[1], (CardDataModel{S::Diamonds, R::A}));
    TutorialLevelDataProvider tutorial;
    const auto deck = tutorial.GetCards();
    EXPECT_EQ(deck.size(), 52u);
    // The size alone would not notice a repeated card that hides a missing one, so distinct suit
    // and rank pairs are counted too.
    std::set<std::pair<int, int>> distinct;
    for (const auto& c : deck) distinct.insert({ToInt(c.CardSuit), ToInt(c.CardRank)});
    EXPECT_EQ(distinct.size(), 52u) << "the tutorial deal is a full deck";
    EXPECT_EQ(SpiderTestLevelsDataProvider(SuitsMode::Suits4).GetCards().size(), 104u);
}

TEST(DealGenerator, SeededDealsAreFullDecksAndRepeat) {
    const auto a = DealGenerator::Deal(42);
    EXPECT_EQ(a, DealGenerator::Deal(42));
    EXPECT_NE(a, DealGenerator::Deal(43));
    std::set<std::uint8_t> unique(a.begin(), a.end());
    EXPECT_EQ(unique.size(), 52u);
    for (auto b : a) EXPECT_NE(b % 14, 13) << "no jokers";
    // Two decks under a one-suit mask still hold 2 * 4 * 13 = 104 cards, because missing suits are
    // replaced and not left out.
    const auto spider = DealGenerator::Deal(1, 2, 1);
    EXPECT_EQ(spider.size(), 104u);
    for (auto b : spider) EXPECT_EQ(b / 14, 3) << "one suit: spades only";
    // The generator's first values are fixed, so deals are the same everywhere.
    RulesRandom random(1);
    EXPECT_EQ(random.NextUInt64(), 0x910A2DEC89025CC1ULL);
}

// Fixture with a packaged folder, a device folder for copies and a version store. Each test gets a
// newly built package, so changes to its files do not reach the next test.
class LevelPackage : public ::testing::Test {
protected:
    LevelPackage() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders; the removal below clears leftovers from an earlier process with the same id.
        root = std::filesystem::temp_directory_path() / ("rules_levels_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "packaged");
        Quillfern::QFR::QfrPackageWriter writer;
        // Levels 0 to 3 hold the deals of seeds 0 to 3, so a test can work out the expected record
        // again. Id 4 is left out on purpose.
        for (int id = 0; id <= 3; ++id)
            writer.AddResource("klondike_level_" + std::to_string(id), DealGenerator::Deal(id));
        // A record that exists but cannot be a deal: 53 bytes instead of 52, all of them the same
        // card.
        writer.AddResource("klondike_level_5", std::vector<std::uint8_t>(53, 1));
        (void)writer.Write((root / "packaged" / "KlondikeLevels.qfr").string(),
                           Quillfern::QFR::QFRDataType::TYPE_COMPRESSED);
    }
    ~LevelPackage() override { std::filesystem::remove_all(root); }
    // Each call builds a new provider over the same folders and store, which stands for another
    // start of the game. The configured package version is 0.
    LocalQfrPathProvider Paths() {
        return LocalQfrPathProvider({{"KlondikeLevels", 0}}, (root / "packaged").string(), (root / "device").string(),
                                    store);
    }
    std::filesystem::path root;
    MemoryValueStore store;
    RecordingAnalytics analytics;
};

TEST_F(LevelPackage, CopiedOncePerVersionAndRecordsRead) {
    auto paths = Paths();
    EXPECT_TRUE(paths.AreAllPathsReady());
    EXPECT_EQ(*paths.GetPath("KlondikeLevels"), (root / "device" / "KlondikeLevels.qfr").string());
    // The default of -1 tells a missing key from the stored version 0.
    EXPECT_EQ(store.GetInt("qfr_resource_version_KlondikeLevels", -1), 0);
    EXPECT_FALSE(paths.GetPath("Other"));
    DBRandomLevels levels(paths, &analytics);
    EXPECT_EQ(levels.GetLevel(2), DealGenerator::Deal(2));
    EXPECT_TRUE(analytics.reports.empty());
    // Lookup in the other direction: the record made from seed 3 was stored under id 3.
    EXPECT_EQ(*levels.FindLevelId(DealGenerator::Deal(3)), 3);
    EXPECT_FALSE(levels.FindLevelId(DealGenerator::Deal(99))) << "not found is told apart from level 0";
    EXPECT_EQ(levels.GetAllLevels().size(), 5u) << "levels 0-3 and 5 are present, 4 is skipped";
    // Stored version 7 differs from the configured 0, so the next provider has to copy again. With
    // the packaged file removed, that copy cannot succeed.
    store.SetInt("qfr_resource_version_KlondikeLevels", 7);
    std::filesystem::remove(root / "packaged" / "KlondikeLevels.qfr");
    auto stale = Paths();
    EXPECT_EQ(*stale.GetPath("KlondikeLevels"), (root / "packaged" / "KlondikeLevels.qfr").string())
        << "a failed copy leaves the packaged path";
}

// A new version's copy that does not fit on the disk leaves the copy before it whole (it used to
// be cut where the disk filled), and nothing else beside it.
TEST_F(LevelPackage, ANewVersionsCopyThatDoesNotFitKeepsTheCopyBefore) {
    const auto device = root / "device" / "KlondikeLevels.qfr";
    (void)Paths();
    // The size of the first copy serves twice: as the length of the bytes to compare and as the
    // base of the disk limit below.
    const auto size = std::filesystem::file_size(device);
    std::vector<char> before(size);
    std::ifstream(device, std::ios::binary).read(before.data(), static_cast<std::streamsize>(size));
    Quillfern::QFR::QfrPackageWriter writer;
    // 41 records of 4096 bytes make 167936 bytes, written uncompressed. That is far more than the
    // old package, whose records add up to 261 bytes, plus the 1024 extra allowed below.
    for (int id = 0; id <= 40; ++id)
        writer.AddResource("klondike_level_" + std::to_string(id), std::vector<std::uint8_t>(4096, 7));
    ASSERT_TRUE(writer.Write((root / "packaged" / "KlondikeLevels.qfr").string(),
                             Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED));
    // Any stored version other than the configured 0 makes a new copy due.
    store.SetInt("qfr_resource_version_KlondikeLevels", -5);
    {
        // The limit lasts for this block, so it is gone before the files are inspected. It leaves
        // room for the old size and 1024 bytes, too little for the new package.
        const Engine::Testing::FullDisk full(size + 1024);
        auto paths = Paths();
        EXPECT_EQ(*paths.GetPath("KlondikeLevels"), (root / "packaged" / "KlondikeLevels.qfr").string());
    }
    // The version must not move to 0 after a failed copy, or the old file would count as the
    // current one.
    EXPECT_EQ(store.GetInt("qfr_resource_version_KlondikeLevels", -1), -5);
    std::vector<char> after(std::filesystem::file_size(device));
    std::ifstream(device, std::ios::binary).read(after.data(), static_cast<std::streamsize>(after.size()));
    EXPECT_EQ(after, before) << "the copy before was cut";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root / "device"))
        names.push_back(entry.path().filename().string());
    // Comparing the whole folder listing also catches a partly written temporary file left beside
    // the copy.
    EXPECT_EQ(names, std::vector<std::string>{"KlondikeLevels.qfr"});
}

TEST_F(LevelPackage, MissingOrBrokenRecordsFallBackToAFullDeck) {
    auto paths = Paths();
    DBRandomLevels levels(paths, &analytics);
    // Id 4 has no record and id 5 has a malformed one. Both must end in the same built-in deal and
    // exactly one report.
    for (int id : {4, 5}) {
        SCOPED_TRACE(id);
        analytics.reports.clear();
        const auto deal = levels.GetLevel(id);
        EXPECT_EQ(deal, DBRandomLevels::FallbackDeal());
        ASSERT_EQ(analytics.reports.size(), 1u);
        EXPECT_EQ(analytics.reports[0].ErrorSource, "KlondikeLevels");
        // rfind with position 0 matches at the start of the text only, so this is a prefix check
        // and the message may go on after the id.
        EXPECT_EQ(analytics.reports[0].Message.rfind("level not found id = " + std::to_string(id), 0), 0u);
    }
    analytics.reports.clear();
    // Passing true as the second argument asks for the same missing level without a report.
    levels.GetLevel(4, true);
    EXPECT_TRUE(analytics.reports.empty());
    const auto fallback = DBRandomLevels::FallbackDeal();
    // 52 distinct bytes could still include a joker in place of a real card, so jokers are ruled
    // out separately.
    EXPECT_EQ(std::set<std::uint8_t>(fallback.begin(), fallback.end()).size(), 52u);
    for (auto b : fallback) EXPECT_NE(b % 14, 13) << "the built-in deal holds no joker";
}

TEST_F(LevelPackage, SourcesSelectAndDeal) {
    auto paths = Paths();
    DBRandomLevels levels(paths);
    RulesRandom random(5);
    RandomLevelsDataProvider source(levels, &random);
    source.SelectRandomLevel();
    EXPECT_GE(source.LevelNumber(), 1);
    EXPECT_LE(source.LevelNumber(), 27334);
    int told = -1;
    // The listener is attached after the random selection, so the value it hears comes from
    // SetLevelNumber.
    source.OnLevelIdSet = [&](int id) { told = id; };
    source.SetLevelNumber(3);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(source.GetCards(), LevelDataProviderBase::Reversed(DealEncoding::ParseCards(DealGenerator::Deal(3))));
    // With the debug switch on, its level 2 wins over the 1 passed to SetLevelNumber.
    DebugLevelData debug{true, 2};
    DebugRandomLevelDataProvider debugSource(levels, debug);
    debugSource.SetLevelNumber(1);
    EXPECT_EQ(debugSource.LevelNumber(), 2);
}

TEST(HighScoreSelection, ChoosesByWinRateWithinTheFirstLevels) {
    class NoStore final : public ILevelDB {
    public:
        std::vector<std::uint8_t> GetLevel(int) override { return {}; }
    } store;
    // Ids 1, 2 and 10000 have a draw-one rate of 50, but 10000 lies past the last eligible id,
    // 9999. Id 3 has the wrong rate, which leaves 1 and 2 as candidates.
    std::string table = "# id,d1,d3\n1,50,-1\n2,50,30\n10000,50,50\n3,70,30\n";
    RulesRandom random(3);
    HighScoreLevelProvider draw1(store, table, {[] { return std::vector<int>{50}; }, DrawMode::Draw1}, nullptr,
                                 &random);
    for (int i = 0; i < 20; ++i) {
        draw1.SelectRandomLevel();
        EXPECT_TRUE(draw1.LevelNumber() == 1 || draw1.LevelNumber() == 2) << "level 10000 is never chosen";
    }
    // No row has a draw-three rate of 0, so the chooser falls back to the range 1 to 9999,
    // including ids that are not in this table.
    HighScoreLevelProvider draw3(store, table, {[] { return std::vector<int>{0}; }, DrawMode::Draw3}, nullptr, &random);
    draw3.SelectRandomLevel();
    EXPECT_GE(draw3.LevelNumber(), 1);
    EXPECT_LE(draw3.LevelNumber(), 9999);
    // In draw-three mode the lookup reads the third column, where row 1 alone holds -1.
    EXPECT_TRUE(draw3.GetLevelsForWinRate(-1).size() == 1u);
    RecordingAnalytics analytics;
    try {
        // Text without a usable row must both throw from the constructor and send one report that
        // names the table.
        HighScoreLevelProvider broken(store, "x,y", {}, &analytics);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Winrate parse error, winRateData is empty");
    }
    ASSERT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(analytics.reports[0].Object, "Configs/winrate_klondike");
}

TEST(HighScoreSelection, SpiderPlaysThePartOfTheTableOfThePlayersSuitsMode) {
    class NoStore final : public ILevelDB {
    public:
        std::vector<std::uint8_t> GetLevel(int) override { return {}; }
    } store;
    // One-suit rows 0..13999 (ids 1..14000), two-suit rows 14000..16321, four-suit rows from 16322;
    // every row wins 40 % except the marked ones.
    std::string table = "# id,d1,d3\n";
    for (int row = 0; row < 17000; ++row) {
        // Row numbers start at 0 and level ids at 1, so the marked rows 3, 14005 and 16400 are
        // levels 4, 14006 and 16401.
        const int rate = row == 3 || row == 14005 || row == 16400 ? 70 : 40;
        table += std::to_string(row + 1) + "," + std::to_string(rate) + "," + std::to_string(rate) + "\n";
    }
    struct Case {
        SuitsMode mode;
        int wantedLevel;   // the one row of win rate 70 in the mode's part
        int first, count;  // the range of the fallback pick
    };
    const SpiderLevelCounts counts{6000, 1822, 781};
    // The four-suit part starts at row 16322 of 17000, which leaves 678 rows although 781 are
    // configured.
    for (const Case& c : {Case{SuitsMode::Suits1, 4, 0, 6000}, Case{SuitsMode::Suits2, 14006, 14000, 1822},
                          Case{SuitsMode::Suits4, 16401, 16322, 678}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RulesRandom random(11);
        // The source reads this list through a reference capture, so assigning it later changes
        // the wanted rates without building a new source.
        std::vector<int> wanted{70};
        SpiderHighScoreLevelProvider source(
            store, table, {[&] { return wanted; }, DrawMode::Draw1}, [&] { return c.mode; }, counts, nullptr, &random);
        const auto range = source.GetLevelsRange();
        // The four-suit part is cut to the rows the table has.
        EXPECT_EQ(range.First, c.first);
        EXPECT_EQ(range.Count, c.count);
        const auto rows = source.GetLevelsForWinRate(70);
        // Rows past level id 9999 are never candidates, as in the Klondike chooser.
        if (c.wantedLevel <= 9999) {
            // Of the three marked levels, the one-suit level 4 is the one within the id limit. The
            // two-suit and four-suit modes therefore expect no rows.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0]->LevelId, c.wantedLevel);
        } else {
            EXPECT_TRUE(rows.empty());
        }
        // No row of win rate 10: the fallback draws a row of the mode's part.
        wanted = {10};
        for (int i = 0; i < 50; ++i) {
            source.SelectRandomLevel();
            // Row to id adds one: the two-suit part, first row 14000 and count 1822, allows levels
            // 14001 to 15822.
            EXPECT_GE(source.LevelNumber(), c.first + 1);
            EXPECT_LE(source.LevelNumber(), c.first + c.count);
        }
    }
}

TEST(SpiderRandomLevels, LevelsComeFromTheRunsOfThePlayersSuitsMode) {
    struct Index {
        SuitsMode mode;
        int index, level;
    };
    // Each mode owns two separate runs of level numbers, and the cases sit at the ends of both.
    // For one suit, indexes 0 to 5999 give 1 to 6000, then index 6000 jumps to 8604, just past the
    // first runs of all modes: 6000 + 1822 + 781 = 8603.
    const Index indexes[] = {
        {SuitsMode::Suits1, 0, 1},         {SuitsMode::Suits1, 5999, 6000},  {SuitsMode::Suits1, 6000, 8604},
        {SuitsMode::Suits1, 13999, 16603}, {SuitsMode::Suits2, 0, 6001},     {SuitsMode::Suits2, 1821, 7822},
        {SuitsMode::Suits2, 1822, 16604},  {SuitsMode::Suits2, 2321, 17103}, {SuitsMode::Suits4, 0, 7823},
        {SuitsMode::Suits4, 780, 8603},    {SuitsMode::Suits4, 781, 17104},  {SuitsMode::Suits4, 1280, 17603}};
    for (const auto& c : indexes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " #" + std::to_string(c.index));
        EXPECT_EQ(SpiderRandomLevelsDataProvider::LevelNumberOf(c.mode, c.index), c.level);
    }

    // Three levels in use per mode: every pick is one of them, and each is picked.
    struct Pick {
        SuitsMode mode;
        std::set<int> levels;
    };
    class NoLevels final : public ILevelDB {
        std::vector<std::uint8_t> GetLevel(int) override { return {}; }
    } store;
    for (const auto& c : {Pick{SuitsMode::Suits1, {1, 2, 3}}, Pick{SuitsMode::Suits2, {6001, 6002, 6003}},
                          Pick{SuitsMode::Suits4, {7823, 7824, 7825}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RulesRandom random(5);
        // Counts of 3 cut each mode to the start of its first run, small enough for the test to
        // see the whole set.
        SpiderRandomLevelsDataProvider source(store, c.mode, SpiderLevelCounts{3, 3, 3}, &random);
        std::set<int> seen;
        // 60 picks from three levels make a missed one very unlikely, and the fixed seed gives the
        // same picks on each run.
        for (int i = 0; i < 60; ++i) {
            source.SelectRandomLevel();
            seen.insert(source.LevelNumber());
        }
        EXPECT_EQ(seen, c.levels);
    }
}

TEST(DailyLevels, LevelIdsAndDates) {
    struct Case {
        int month, day, id;
    };
    // Ids do not follow the calendar year: October 1 is 1, November 28 is 31 + 28 = 59, and March
    // 1 comes next with 60. February 29 has an id of its own, so the highest is 366.
    for (const Case& c : {Case{10, 1, 1}, Case{11, 28, 59}, Case{3, 1, 60}, Case{11, 29, 274}, Case{9, 30, 274},
                          Case{12, 31, 366}, Case{2, 29, 335}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(DailyLevelDataProvider::GetLevelId(c.month, c.day), c.id);
    }
    auto date = DateTicks::FromDate(2026, 12, 26);
    int y = 0, m = 0, d = 0;
    date.ToDate(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20261226);
    // One day after the zero date is 86400 seconds of 10,000,000 ticks each, so a tick is 100
    // nanoseconds.
    EXPECT_EQ(DateTicks::FromDate(1, 1, 2).Ticks, 864000000000LL);
    // Negative ticks are held at the first date, year 1, month 1, day 1, which the formula below
    // turns into 10101.
    DateTicks{-1}.ToDate(y, m, d);  // a damaged stored date
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
    MemoryValueStore store;
    DailyGameProvider days;
    days.Init(store);
    // An empty store reads as tick 0, not as an error.
    EXPECT_EQ(days.LastSelectedDate().Ticks, 0);
    days.SetLastSelectedDate(date);
    EXPECT_EQ(store.GetLong("active_daily_date", 0), date.Ticks);
}

TEST(DealGenerator, SpiderDealsHoldTwoDecksInTheSuitsOfTheirMode) {
    struct Case {
        SuitsMode mode;
        std::set<int> suits;  // suit numbers of the deal bytes: 0 clubs, 1 diamonds, 2 hearts, 3 spades
    };
    for (const Case& c :
         {Case{SuitsMode::Suits1, {3}}, Case{SuitsMode::Suits2, {2, 3}}, Case{SuitsMode::Suits4, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto deal = DealGenerator::SpiderDeal(7, c.mode);
        ASSERT_EQ(deal.size(), 104u);
        std::set<int> suits;
        std::map<int, int> perCard;
        for (auto b : deal) {
            suits.insert(b / 14);
            ++perCard[b];
        }
        // The set must match exactly, so a suit that is missing fails as surely as one that does
        // not belong.
        EXPECT_EQ(suits, c.suits);
        // Every card of the mode's suits occurs equally often: 8 / number of suits.
        for (const auto& [card, n] : perCard) EXPECT_EQ(n, 8 / static_cast<int>(c.suits.size())) << card;
        // The same seed and mode must give the same order, not just the same cards.
        EXPECT_EQ(deal, DealGenerator::SpiderDeal(7, c.mode));
    }
}

TEST(DailyLevels, TheSpiderDailyDealIsTheSelectedDaysRecordReversedUnderItsLevelId) {
    // Stub provider that notes the ticks of each request and answers with a fixed level, so the
    // test sees both what was asked and what was passed on.
    struct Days final : IDailyLevelProvider {
        DailyLevel GetLevel(DateTicks date) override {
            asked.push_back(date.Ticks);
            return {4711, DealGenerator::SpiderDeal(3, SuitsMode::Suits2)};
        }
        std::vector<std::int64_t> asked;
    } levels;
    MemoryValueStore store;
    DailyGameProvider days;
    days.Init(store);
    days.SetLastSelectedDate(DateTicks::FromDate(2026, 3, 7));
    SpiderDailyLevelDataProvider source(days, levels);
    int told = 0;
    source.OnLevelIdSet = [&](int id) { told = id; };
    const auto cards = source.GetCards();
    // Comparing the whole list also proves that one GetCards call asks the provider exactly once.
    EXPECT_EQ(levels.asked, (std::vector<std::int64_t>{DateTicks::FromDate(2026, 3, 7).Ticks}));
    EXPECT_EQ(source.LevelNumber(), 4711);
    EXPECT_EQ(told, 4711) << "the daily challenge hears the level id";
    ASSERT_EQ(cards.size(), 104u);
    const auto bytes = DealGenerator::SpiderDeal(3, SuitsMode::Suits2);
    // The record is reversed on the way out, so the first card comes from the last byte.
    EXPECT_EQ(cards.front().CardSuit, DealEncoding::CreateCardDataModel(bytes.back()).CardSuit);
    EXPECT_EQ(cards.front().CardRank, DealEncoding::CreateCardDataModel(bytes.back()).CardRank);
}

TEST(EndlessLevels, ChoosesByTheBaseRuleAndDefinesNoCards) {
    struct Store final : ILevelDB {
        // Returns a complete deal, so the exception expected below cannot come from an empty
        // record.
        std::vector<std::uint8_t> GetLevel(int) override { return DBRandomLevels::FallbackDeal(); }
    } store;
    RulesRandom random(9);
    EndlessModeLevelDataProvider source(store, &random);
    for (int i = 0; i < 50; ++i) {
        source.SelectRandomLevel();
        EXPECT_GE(source.LevelNumber(), 1);
        EXPECT_LE(source.LevelNumber(), LevelDataProviderBase::MaxRandomLevel);
    }
    // Choosing a level works, but asking this source for cards is a logic error.
    EXPECT_THROW(source.GetCards(), std::logic_error);
}

}  // namespace
}  // namespace Harrowdeck::Core::GameDataProvider

namespace Harrowdeck::Core::GameDataProvider {
namespace {

// The choosers here only pick level numbers: no deal is read.
class EmptyStore final : public ILevelDB {
public:
    std::vector<std::uint8_t> GetLevel(int) override { return {}; }
};

TEST(PackagedWinrates, TableCoversTheLevelsAndFeedsTheHighScoreSource) {
    std::ifstream file(Testing::SourcePath("data/configs/winrate_klondike"));
    ASSERT_TRUE(file);
    // The whole text is kept because it is used twice, by the parser here and by the chooser
    // below.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto table = LevelsSequenceData::Parse(text);
    ASSERT_TRUE(table.Ok()) << table.ErrorMessage();
    ASSERT_EQ(table.Value().Levels.size(), 10000u);
    // ASSERT stops at the first bad row, so a broken table does not print thousands of failures.
    for (const auto& row : table.Value().Levels) {
        ASSERT_GE(row.WinrateDraw1, 0);
        ASSERT_LE(row.WinrateDraw1, 100);
        ASSERT_GE(row.WinrateDraw3, 0);
        ASSERT_LE(row.WinrateDraw3, 100);
    }
    EmptyStore store;
    HighScoreLevelProvider source(store, text, {[] { return std::vector<int>{30, 40}; }, DrawMode::Draw1});
    source.SelectRandomLevel();
    // Level n is looked up at row n - 1, which relies on the table listing its ids in order from
    // 1.
    const auto& row = table.Value().Levels[static_cast<std::size_t>(source.LevelNumber() - 1)];
    EXPECT_TRUE(row.WinrateDraw1 == 30 || row.WinrateDraw1 == 40);
}

TEST(PackagedWinrates, SpiderTableHoldsEachSuitsModesLevelsInOrderAndFeedsTheSpiderChooser) {
    std::ifstream file(Testing::SourcePath("data/configs/winrate_spider"));
    ASSERT_TRUE(file);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto table = LevelsSequenceData::Parse(text);
    ASSERT_TRUE(table.Ok()) << table.ErrorMessage();
    const auto& rows = table.Value().Levels;
    // 14000 + 2322 + 1281 = 17603, so the three parts below cover the table without a gap.
    ASSERT_EQ(rows.size(), 17603u);
    // The one-suit levels (14000 rows), then the two-suit (2322), then the four-suit ones.
    struct Part {
        SuitsMode mode;
        int first, count;
    };
    const Part parts[] = {{SuitsMode::Suits1, 0, 14000},
                          {SuitsMode::Suits2, SpiderHighScoreLevelProvider::Suits2FirstRow, 2322},
                          {SuitsMode::Suits4, SpiderHighScoreLevelProvider::Suits4FirstRow, 1281}};
    for (const Part& part : parts) {
        for (int i = 0; i < part.count; ++i) {
            const auto& row = rows[static_cast<std::size_t>(part.first + i)];
            // Rows are grouped by mode while level numbers come in separate runs, so row and id
            // part ways: row 6000 holds level 8604.
            ASSERT_EQ(row.LevelId, SpiderRandomLevelsDataProvider::LevelNumberOf(part.mode, i))
                << "row " << part.first + i;
            // In the steps of the stages' win rates; Spider has no draw three.
            ASSERT_TRUE(row.WinrateDraw1 >= 0 && row.WinrateDraw1 <= 100 && row.WinrateDraw1 % 5 == 0)
                << row.LevelId << ": " << row.WinrateDraw1;
            ASSERT_EQ(row.WinrateDraw3, -1);
        }
    }
    EmptyStore store;
    // The most common one-suit win rate among the default levels is wanted: a level of it is chosen.
    std::map<int, int> frequency;
    // The first 6000 rows are levels 1 to 6000 in order, which is why the picks below can be
    // looked up at row id - 1.
    for (int i = 0; i < 6000; ++i) ++frequency[rows[static_cast<std::size_t>(i)].WinrateDraw1];
    // On a tie max_element keeps the first entry, and the map is sorted by rate, so the lowest of
    // the most common rates is taken.
    const int common = std::max_element(frequency.begin(), frequency.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    RulesRandom random(5);
    SpiderHighScoreLevelProvider source(
        store, text, {[&] { return std::vector<int>{common}; }, DrawMode::Draw1}, [] { return SuitsMode::Suits1; },
        SpiderLevelCounts{}, nullptr, &random);
    // Taking the wanted rate from the table itself ensures a match, so the picks test the rate
    // filter and not the fallback.
    for (int pick = 0; pick < 10; ++pick) {
        source.SelectRandomLevel();
        ASSERT_GE(source.LevelNumber(), 1);
        ASSERT_LE(source.LevelNumber(), 6000);
        EXPECT_EQ(rows[static_cast<std::size_t>(source.LevelNumber() - 1)].WinrateDraw1, common);
    }
}

TEST(HighScoreSelection, ASpiderTableThatDoesNotParseIsReportedUnderItsOwnName) {
    EmptyStore store;
    RecordingAnalytics analytics;
    EXPECT_THROW(SpiderHighScoreLevelProvider(
                     store, "x,y", {}, [] { return SuitsMode::Suits1; }, {}, &analytics),
                 std::runtime_error);
    // The Spider chooser must send one report under its own table name, not the Klondike one, as
    // well as throw.
    ASSERT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(analytics.reports[0].Object, "Configs/winrate_spider");
}

}  // namespace
}  // namespace Harrowdeck::Core::GameDataProvider
