#include "game/session/core/spider_deal_sources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/rules_random.h"
#include "game/save/level_constants.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/testing/memory_stores.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Harrowdeck::Session {
namespace {

namespace fs = std::filesystem;
using Core::GameDataProvider::DealGenerator;
using Core::GameDataProvider::ParseWinrateRows;
using Core::GameDataProvider::SpiderLevelCounts;

// The level number of the `index`-th level of a suits mode.
int LevelOf(SuitsMode mode, int index) {
    return Core::GameDataProvider::SpiderRandomLevelsDataProvider::LevelNumberOf(mode, index);
}

// A Spider package of the first two levels of each suits mode's run (1-2, 6001-6002, 7823-7824) in a
// temporary folder.
class SpiderDealsTest : public ::testing::Test {
protected:
    SpiderDealsTest() {
        root = fs::temp_directory_path() / ("spider_deals_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "packaged");
        Quillfern::QFR::QfrPackageWriter writer;
        for (int level : {1, 2, 6001, 6002, 7823, 7824})
            writer.AddResource("spider_level_" + std::to_string(level), Deal(level));
        (void)writer.Write((root / "packaged" / "SpiderLevels.qfr").string(),
                           Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED);
        Core::Data::SpiderLevelsConstants::ResetForTests();
    }
    ~SpiderDealsTest() override { fs::remove_all(root); }
    static std::vector<std::uint8_t> Deal(int level) {
        return DealGenerator::SpiderDeal(static_cast<std::uint64_t>(level),
                                         Core::Data::SpiderLevelsConstants::GetSuits(level));
    }

    fs::path root;
    Testing::MemoryValueStore values;
    Core::RulesRandom random{3};
    Testing::FixedAbTests ab;
    GameModeProvider modes{ab};
};

TEST_F(SpiderDealsTest, ThePackageIsCopiedByTheFirstSpiderDealAndRandomGamesDealItsRecords) {
    SpiderDealSources spider((root / "packaged").string(), (root / "device").string(), values, nullptr);
    EXPECT_FALSE(fs::exists(root / "device" / "SpiderLevels.qfr")) << "nothing is copied before a Spider deal";
    // Two levels in use per suits mode: the two-suit ones are 6001 and 6002.
    const SpiderLevelCounts counts{2, 2, 2};
    modes.SetGameMode(GameMode::Random);
    auto source = LevelDataProvider::ForSpider(modes, spider.Levels(), SuitsMode::Suits2, &random, spider.Factories,
                                               nullptr, counts);
    EXPECT_TRUE(fs::exists(root / "device" / "SpiderLevels.qfr"));
    EXPECT_EQ(values.GetInt("qfr_resource_version_SpiderLevels", -1), SpiderDealSources::PackageVersion);
    for (int i = 0; i < 10; ++i) {
        source.SelectRandomLevel();
        const int level = source.LevelNumber();
        ASSERT_GE(level, 6001);
        ASSERT_LE(level, 6002);
        const auto cards = source.GetCards();
        const auto bytes = Deal(level);
        ASSERT_EQ(cards.size(), 104u);
        // The record reversed: its last byte is the first card.
        EXPECT_EQ(Core::Cards::Models::DealEncoding::CardToByte(cards.front().CardSuit, cards.front().CardRank),
                  bytes.back());
    }
    // A level the package lacks is the built-in two-deck deal.
    EXPECT_EQ(spider.Levels().GetLevel(99).size(), 104u);
}

TEST_F(SpiderDealsTest, TheSpiderHighScoreSourcePicksByWinRateInThePartOfTheSuitsMode) {
    SpiderDealSources spider((root / "packaged").string(), (root / "device").string(), values, nullptr);
    EXPECT_FALSE(SpiderWinrateLevelSource(spider.Levels(), nullptr, {}, {}, {}, &random))
        << "no table: no chooser, random levels of the suits mode";
    // The Spider table: 14000 one-suit rows, then 2322 two-suit rows, then four-suit rows, each the
    // level numbers of its mode in order; one row of each of the first two parts has the wanted rate of 40.
    std::string table = "# id,d1,d3\n";
    using Core::GameDataProvider::SpiderRandomLevelsDataProvider;
    const auto row = [&](SuitsMode part, int index, bool wanted) {
        table += std::to_string(SpiderRandomLevelsDataProvider::LevelNumberOf(part, index)) + "," +
                 (wanted ? "40" : "10") + ",-1\n";
    };
    for (int i = 0; i < 14000; ++i) row(SuitsMode::Suits1, i, i == 3);
    for (int i = 0; i < 2322; ++i) row(SuitsMode::Suits2, i, i == 5);
    for (int i = 0; i < 1281; ++i) row(SuitsMode::Suits4, i, false);
    SuitsMode mode = SuitsMode::Suits2;
    auto factory = SpiderWinrateLevelSource(
        spider.Levels(), ParseWinrateRows(table, nullptr), [] { return std::vector<int>{40}; }, [&] { return mode; },
        SpiderLevelCounts{6000, 1822, 781}, &random);
    ASSERT_TRUE(factory);
    auto chosen = factory();
    ASSERT_NE(chosen, nullptr);
    chosen->SelectRandomLevel();
    EXPECT_EQ(chosen->LevelNumber(), 6006);
    mode = SuitsMode::Suits1;  // the suits mode is asked at each pick
    chosen->SelectRandomLevel();
    EXPECT_EQ(chosen->LevelNumber(), 4);
    // A table without rows gives no source (the facade then deals random levels).
    EXPECT_EQ(SpiderWinrateLevelSource(
                  spider.Levels(), ParseWinrateRows("# id,d1,d3\n", nullptr), {}, [] { return SuitsMode::Suits1; }, {},
                  &random)(),
              nullptr);
}

TEST_F(SpiderDealsTest, TheHighScoreSourceOverATableOpensThePackageOnlyWhenItDeals) {
    SpiderDealSources spider((root / "packaged").string(), (root / "device").string(), values, nullptr);
    // Rows of the default levels in use: 1-2 one suit, 6001-6002 two suits (the wanted rate 40 on 6002).
    std::string table = "# id,d1,d3\n";
    for (int i = 0; i < 16322; ++i) {
        const int level = i < 14000 ? LevelOf(SuitsMode::Suits1, i) : LevelOf(SuitsMode::Suits2, i - 14000);
        table += std::to_string(level) + "," + (level == 6002 ? "40" : "10") + ",-1\n";
    }
    SuitsMode mode = SuitsMode::Suits2;
    spider.UseWinrateTable(
        ParseWinrateRows(table, nullptr), [] { return std::vector<int>{40}; }, [&] { return mode; }, &random);
    ASSERT_TRUE(spider.Factories.HighScore);
    auto chosen = spider.Factories.HighScore();
    ASSERT_NE(chosen, nullptr);
    chosen->SelectRandomLevel();
    EXPECT_EQ(chosen->LevelNumber(), 6002);
    EXPECT_FALSE(fs::exists(root / "device" / "SpiderLevels.qfr")) << "choosing a level does not open the package";
    const auto cards = chosen->GetCards();
    EXPECT_TRUE(fs::exists(root / "device" / "SpiderLevels.qfr"));
    ASSERT_EQ(cards.size(), 104u);
    EXPECT_EQ(Core::Cards::Models::DealEncoding::CardToByte(cards.front().CardSuit, cards.front().CardRank),
              Deal(6002).back());
    // Without a table (a missing or damaged one reads as none), no chooser: random levels of the suits mode.
    spider.UseWinrateTable(
        nullptr, [] { return std::vector<int>{40}; }, [&] { return mode; }, &random);
    EXPECT_FALSE(spider.Factories.HighScore);
}

}  // namespace
}  // namespace Harrowdeck::Session
