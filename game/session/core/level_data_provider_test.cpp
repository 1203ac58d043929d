/*
 * Checks which deal source each game mode ends up with and which level numbers that source may
 * pick. The tests set a mode on the shared `modes`, build a provider, identify the concrete class
 * behind Source() with dynamic_cast, and then draw levels repeatedly. The mode has to be set
 * before the provider is built, because the choice happens during construction. Klondike selection
 * is tested with win-rate factories, missing tables and absent quest events; Spider selection goes
 * through ForSpider.
 */
#include "game/session/core/level_data_provider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/rules_random.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

using Core::GameDataProvider::DebugLevelData;
using Core::GameDataProvider::DebugRandomLevelDataProvider;
using Core::GameDataProvider::HighScoreLevelProvider;

// Gives no bytes for any id. That is enough here, since the tests look at source types and level
// numbers, and the one deal whose cards are counted is the fixed Spider tutorial.
class EmptyLevels final : public Core::ILevelDB {
public:
    std::vector<std::uint8_t> GetLevel(int) override { return {}; }
};

// Levels 1 and 2 are the only ones at 50 for draw one; level 3 the only one
// at 30 for draw three.
constexpr const char* TableText = "# id,d1,d3\n1,50,-1\n2,50,40\n3,70,30\n";

// Members are built in declaration order, so `ab` has to stay above `modes`, which is constructed
// from it.
struct LevelSourceTest : ::testing::Test {
    const Core::GameDataProvider::WinrateRows Table = Core::GameDataProvider::ParseWinrateRows(TableText, nullptr);
    EmptyLevels store;
    DebugLevelData debug;
    Core::RulesRandom random{5};
    Testing::FixedAbTests ab;
    GameModeProvider modes{ab};
};

TEST_F(LevelSourceTest, HighScoreAndQuestGamesPickByWinRateWhenTheTableHasRows) {
    LevelSourceFactories factories;
    factories.HighScore = WinrateLevelSource(
        store, Table, [] { return std::vector<int>{50}; }, [] { return DrawMode::Draw1; }, &random);
    // At draw three the rates are -1, 40 and 30, so a wanted rate of 30 leaves level 3 alone.
    // Reading the draw-one column by mistake would find no 30 at all.
    factories.Bramble = WinrateLevelSource(
        store, Table, [] { return std::vector<int>{30}; }, [] { return DrawMode::Draw3; }, &random);
    struct Case {
        GameMode mode;
        std::vector<int> allowed;
    };
    for (const Case& c : {Case{GameMode::HighScore, {1, 2}}, Case{GameMode::Bramble, {3}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        modes.SetGameMode(c.mode);
        LevelDataProvider source(modes, store, debug, &random, factories);
        // Stops the test on a wrong type, because a random source could still hit an allowed level
        // by chance and hide the error.
        ASSERT_NE(dynamic_cast<const HighScoreLevelProvider*>(&source.Source()), nullptr);
        // Picks are random, so one draw could be right by luck; ten make a pick outside the
        // allowed set likely to show.
        for (int i = 0; i < 10; ++i) {
            source.SelectRandomLevel();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), source.LevelNumber()), c.allowed.end())
                << source.LevelNumber();
        }
    }
}

TEST_F(LevelSourceTest, QuestGamesPickByTheQuestLevelsWinRatesOnlyWhileTheLiveEventsAreThere) {
    struct QuestWinrates final : IQuestEventWinrates {
        std::vector<int> WinratesForCurrentLevel() const override { return wanted; }
        std::vector<int> wanted{40};
    } quest;
    // Captured by reference below, so a single factory first sees no events and later sees
    // `quest`, without being made again.
    const IQuestEventWinrates* bound = nullptr;
    LevelSourceFactories factories;
    factories.Bramble = QuestEventLevelSource(
        store, Table, [&bound] { return bound; }, &random);
    modes.SetGameMode(GameMode::Bramble);
    {
        LevelDataProvider absent(modes, store, debug, &random, factories);
        EXPECT_NE(dynamic_cast<const DebugRandomLevelDataProvider*>(&absent.Source()), nullptr)
            << "no live events: a random deal";
    }
    bound = &quest;
    // Pairs of wanted rates and allowed levels. Draw-one rates are 50, 50 and 70, so {70, 50}
    // admits all three levels. No level has 40, so the empty list marks a case where only the
    // source type is checked and no pick is made.
    for (const auto& [wanted, allowed] : std::vector<std::pair<std::vector<int>, std::vector<int>>>{
             {{40}, {}}, {{50}, {1, 2}}, {{70, 50}, {1, 2, 3}}}) {
        SCOPED_TRACE(::testing::PrintToString(wanted));
        quest.wanted = wanted;
        LevelDataProvider source(modes, store, debug, &random, factories);
        ASSERT_NE(dynamic_cast<const HighScoreLevelProvider*>(&source.Source()), nullptr);
        // Draw one's win rates count: level 2's 40 is its draw-three rate.
        for (int i = 0; i < 10 && !allowed.empty(); ++i) {
            source.SelectRandomLevel();
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), source.LevelNumber()), allowed.end())
                << source.LevelNumber();
        }
    }
    EXPECT_FALSE(QuestEventLevelSource(store, Table, {}, &random)) << "no way to the events: no source";
}

TEST_F(LevelSourceTest, ATableWithoutRowsOrAMissingFactoryDealsAtRandom) {
    // A text that does not parse, and no table at all (a file that could not be read).
    for (const auto& table :
         {Core::GameDataProvider::ParseWinrateRows("not a table", nullptr), Core::GameDataProvider::WinrateRows()}) {
        SCOPED_TRACE(table ? "no rows" : "no table");
        LevelSourceFactories factories;
        // The draw-mode callback is null as well, which must count as draw one and not be called.
        factories.HighScore = WinrateLevelSource(
            store, table, [] { return std::vector<int>{50}; }, nullptr, &random);
        // HighScore has a factory that returns null, while Bramble and DailyChallenge have none
        // set; both routes must end at the random source.
        for (GameMode mode : {GameMode::HighScore, GameMode::Bramble, GameMode::DailyChallenge}) {
            SCOPED_TRACE(static_cast<int>(mode));
            modes.SetGameMode(mode);
            LevelDataProvider source(modes, store, debug, &random, factories);
            EXPECT_NE(dynamic_cast<const DebugRandomLevelDataProvider*>(&source.Source()), nullptr);
        }
    }
}

TEST_F(LevelSourceTest, SpiderRuleSetsHaveTheirOwnSelection) {
    using namespace Core::GameDataProvider;
    LevelSourceFactories factories;
    // Built directly, without SpiderWinrateLevelSource, because this test is about which factory
    // ForSpider calls and not about how the chooser is made.
    factories.HighScore = [this]() -> std::unique_ptr<Core::ILevelDataProvider> {
        return std::make_unique<SpiderHighScoreLevelProvider>(
            store, Table, HighScoreRun{[] { return std::vector<int>{50}; }, DrawMode::Draw1},
            [] { return SuitsMode::Suits2; }, SpiderLevelCounts{}, &random);
    };
    struct Case {
        GameMode mode;
        const char* source;
    };
    // DailyChallenge expects "random" because `factories.Daily` is left unset. Bramble expects the
    // live-ops source, although the Klondike constructor would ask its factory.
    const Case cases[] = {
        {GameMode::Tutorial, "tutorial"},         {GameMode::HighScore, "high score"},
        {GameMode::DailyChallenge, "random"},     {GameMode::Bramble, "live ops"},
        {GameMode::LiveOps, "live ops"},          {GameMode::StoryBook, "live ops"},
        {GameMode::PreparationEvent, "live ops"}, {GameMode::Random, "random"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        modes.SetGameMode(c.mode);
        auto source = LevelDataProvider::ForSpider(modes, store, SuitsMode::Suits4, &random, factories);
        const auto* chosen = &source.Source();
        // Turns the concrete type into a word, so a failure prints a readable name; a type not
        // listed becomes "other" and matches no case.
        const std::string kind = dynamic_cast<const SpiderTutorialLevelDataProvider*>(chosen)  ? "tutorial"
                                 : dynamic_cast<const SpiderHighScoreLevelProvider*>(chosen)   ? "high score"
                                 : dynamic_cast<const LiveOpsLevelDataProvider*>(chosen)       ? "live ops"
                                 : dynamic_cast<const SpiderRandomLevelsDataProvider*>(chosen) ? "random"
                                                                                               : "other";
        EXPECT_EQ(kind, c.source);
    }
    // The tutorial deal is the fixed two-deck one.
    modes.SetGameMode(GameMode::Tutorial);
    // Two decks of 52 make 104 cards. No factories are passed, as the tutorial needs none.
    EXPECT_EQ(LevelDataProvider::ForSpider(modes, store, SuitsMode::Suits1, &random).GetCards().size(), 104u);
    // Random Spider levels stay within the four-suit levels.
    modes.SetGameMode(GameMode::Random);
    auto random4 = LevelDataProvider::ForSpider(modes, store, SuitsMode::Suits4, &random);
    for (int i = 0; i < 20; ++i) {
        random4.SelectRandomLevel();
        EXPECT_GE(random4.LevelNumber(), 6000 + 1822);
        EXPECT_LT(random4.LevelNumber(), 6000 + 1822 + 781);
    }
    // The debug tools' level wins over the chosen one while they are on.
    DebugLevelData spiderDebug{true, 77};
    auto debugged = LevelDataProvider::ForSpider(modes, store, SuitsMode::Suits4, &random, {}, &spiderDebug);
    debugged.SelectRandomLevel();
    EXPECT_EQ(debugged.LevelNumber(), 77);
    // The same provider must now report a four-suit level. This shows that the override is looked
    // up when the number is read, and that a real pick was made beneath it.
    spiderDebug.Enabled = false;
    EXPECT_GE(debugged.LevelNumber(), 6000 + 1822);
}

}  // namespace
}  // namespace Harrowdeck::Session
