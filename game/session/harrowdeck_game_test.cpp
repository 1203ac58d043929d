/*
 * Checks how GameBuilder turns chosen modes or a save into a game, and how that game deals, limits
 * passes, tracks moves and changes state. New games come through NewGame, which supplies the two
 * texts Create insists on. Tests that need cards then call Prepare with rules from klondike.json
 * and a FixedSource. The save test carries a played game's cards, history and counters into a
 * second game and compares the two tables.
 */
#include "game/session/harrowdeck_game.h"

#include <gtest/gtest.h>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

using Session::DifficultGame;
using Session::GameBuilder;
using Session::GameSave;
using Session::HarrowdeckGame;

// A deal source over a fixed seeded deal that records what it was told.
class FixedSource final : public GameDataProvider::LevelDataProviderBase {
public:
    // The 7 is the deal's seed, not a level number, so every call returns the same cards whatever
    // level was selected.
    std::vector<CardDataModel> GetCards() override { return GameDataProvider::DealGenerator::DealCards(7); }
    void SelectRandomLevel() override {
        ++randomCalls;
        // A number no test chooses itself, so finding it in the game proves that the level came
        // from this call.
        SetStoredLevelNumber(4242);
    }
    int randomCalls = 0;
};

// Create clears the builder, so modes chained onto the argument hold for this one game and the
// same builder can be passed in again.
std::unique_ptr<HarrowdeckGame> NewGame(GameBuilder& builder) {
    return builder.WithGameStartPlacement("first_launch").WithSaveKey("slot").Create();
}

TEST(GameBuilder, NewGamesNeedPlacementAndSaveKey) {
    GameBuilder builder;
    try {
        builder.WithSaveKey("slot").Create();
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below cannot hide a missing exception.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "GameStartPlacement should be set for the game");
    }
    // The refused call cleared the builder: its save key is gone.
    try {
        builder.WithGameStartPlacement("menu").Create();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "SaveKeySet should be set for the game");
    }
    // So did this one: its placement is gone, and with it the mode set here.
    try {
        // The save key is given here, so Create would succeed if the placement "menu" had survived
        // the previous refusal.
        builder.For(GameMode::Tutorial).WithSaveKey("slot").Create();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "GameStartPlacement should be set for the game");
    }
    // Random rather than Tutorial shows that the refused call dropped the mode as well.
    EXPECT_EQ(NewGame(builder)->GameMode, GameMode::Random);
    // The overloads of With are told apart by argument type: a plain int such as 7 is the level
    // number.
    auto game = NewGame(builder.With(DrawMode::Draw3).With(ETypeScore::Vegas).For(GameMode::HighScore).With(7));
    EXPECT_EQ(game->DrawMode, DrawMode::Draw3);
    EXPECT_EQ(game->ScoreMode, ETypeScore::Vegas);
    EXPECT_EQ(game->GameMode, GameMode::HighScore);
    EXPECT_EQ(game->LevelNumber(), 7);
    EXPECT_EQ(game->Difficulty, DifficultGame::None);
    EXPECT_EQ(game->State(), GameState::Prepare);
    auto plain = NewGame(builder);
    EXPECT_EQ(plain->DrawMode, DrawMode::Draw1) << "Create clears what was set";
    // With no level set the game keeps its own -1, not the builder's initial 1; -1 therefore means
    // that no level was chosen.
    EXPECT_EQ(plain->LevelNumber(), -1);
}

TEST(HarrowdeckGame, PassLimitsFollowScoreAndGameMode) {
    struct Case {
        ETypeScore score;
        GameMode mode;
        DrawMode draw;
        bool limited;
        int rerolls;
    };
    // Vegas scoring limits the passes except in the daily challenge, and the draw mode sets the
    // count: 2 rerolls for Draw3, 0 for Draw1. Unlimited games also show 0 rerolls, so the count
    // alone cannot tell whether a limit applies.
    const Case cases[] = {
        {ETypeScore::Vegas, GameMode::Random, DrawMode::Draw3, true, 2},
        {ETypeScore::Vegas, GameMode::HighScore, DrawMode::Draw1, true, 0},
        {ETypeScore::Standard, GameMode::Random, DrawMode::Draw3, false, 0},
        {ETypeScore::Vegas, GameMode::DailyChallenge, DrawMode::Draw3, false, 0},
    };
    const auto rules = Testing::LoadRules("klondike.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " " + ToString(c.draw));
        GameBuilder builder;
        auto game = NewGame(builder.With(c.score).For(c.mode).With(c.draw));
        FixedSource source;
        game->Prepare(rules, source);
        EXPECT_EQ(game->PassesLimitProvider->PassesAreLimited(), c.limited);
        EXPECT_EQ(game->Stats.RerollCount, c.rerolls);
        EXPECT_EQ(game->Stats.StartRerollCount, c.rerolls);
    }
}

TEST(HarrowdeckGame, PrepareDealsOnceAndTracksTheLevel) {
    const auto rules = Testing::LoadRules("klondike.json");
    GameBuilder builder;
    auto game = NewGame(builder);
    FixedSource source;
    game->Prepare(rules, source);
    EXPECT_EQ(source.randomCalls, 1);
    EXPECT_EQ(game->LevelNumber(), 4242);
    EXPECT_EQ(game->CardProvider->CardsCount(), 52);
    EXPECT_EQ(game->Tableaux()[6]->CardsCount(), 7);
    // The tableaux take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52 here.
    EXPECT_EQ(game->FirstWaste()->CardsCount(), 24);
    EXPECT_FLOAT_EQ(game->Progress(), 0.0f);
    // Cards() returns a reference to the game's own list, so a copy is taken; a reference would
    // later be compared with itself.
    const auto layout = game->Cards();
    game->Prepare(rules, source);
    EXPECT_EQ(source.randomCalls, 1) << "a second Prepare does nothing";
    EXPECT_EQ(game->Cards(), layout);

    auto chosen = NewGame(builder.With(7));
    FixedSource told;
    chosen->Prepare(rules, told);
    // A chosen level is passed to the source as it is, and no random one is asked for.
    EXPECT_EQ(told.randomCalls, 0);
    EXPECT_EQ(told.LevelNumber(), 7);
}

TEST(HarrowdeckGame, CardsFollowMovesAndASaveRebuildsTheTable) {
    const auto rules = Testing::LoadRules("klondike.json");
    GameBuilder builder;
    auto game = NewGame(builder);
    FixedSource source;
    game->Prepare(rules, source);
    game->ChangeState(GameState::InProgress);
    CoreGameController controller(*game, nullptr, 10.0f);
    const auto before = game->Cards();
    controller.ApplyMove(*game->FirstWaste()->GetMove(nullptr));
    // The flag has to be checked before Cards() is read, since that read rebuilds the stale list.
    EXPECT_TRUE(game->CardsDirty());
    EXPECT_NE(game->Cards(), before) << "reading after a move gives the new layout";
    // Progress was 0 before the first move; after one it is at least 1/52, even with no card on a
    // foundation.
    EXPECT_FLOAT_EQ(game->Progress(), 1.0f / 52.0f);

    GameSave save;
    // Only the legacy kind says Daily; the save's game mode keeps its default, and Create derives
    // DailyChallenge from the kind.
    save.GameType = GameType::Daily;
    save.Cards = game->Cards();
    // The cards restore the table, but the undo below also needs the move history.
    save.Moves = game->Moves;
    save.Stats = game->Stats;
    save.LevelNumber = game->LevelNumber();
    save.StartEventSent = true;
    auto restored = builder.FromSave(save).Create();
    EXPECT_FALSE(restored->IsNewGame);
    EXPECT_EQ(restored->GameMode, GameMode::DailyChallenge) << "the legacy game kind mends a Random mode";
    EXPECT_TRUE(restored->GameWasStarted);
    restored->Prepare(rules, source);
    // The expected layout is the one after the move, so this fails if Prepare deals afresh from
    // the source instead of using the saved cards.
    EXPECT_EQ(restored->Cards(), game->Cards());
    CoreGameController restoredController(*restored, nullptr, 10.0f);
    ASSERT_TRUE(Testing::UndoLast(restoredController));
    EXPECT_EQ(restored->Cards(), before);

    GameSave empty;
    auto bare = builder.FromSave(empty).Create();
    bare->Prepare(rules, source);
    // A save without cards gives an empty table; Prepare does not fall back to a new deal.
    EXPECT_EQ(bare->CardProvider->CardsCount(), 0);
    EXPECT_TRUE(bare->Cards().empty());
}

TEST(HarrowdeckGame, StateHandlersRunAtOnceAndStartMarksTheGameStarted) {
    GameBuilder builder;
    auto game = NewGame(builder);
    std::vector<GameState> seen;
    const auto onGameStateChanged = game->SubscribeGameStateChanged([&](GameState s) {
        seen.push_back(s);
        // Start is recorded before the nested ChangeState runs, so InProgress follows it in the
        // list.
        if (s == GameState::Start) game->ChangeState(GameState::InProgress);
    });
    // Subscribing reports the current state at once, before any ChangeState call.
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Prepare}));
    game->ChangeState(GameState::Start);
    EXPECT_EQ(game->State(), GameState::InProgress);
    // The handler runs inside ChangeState(Start), so the state is already InProgress when the
    // handlers return, and the game is not marked as started.
    EXPECT_FALSE(game->GameWasStarted) << "a handler that moves the state on leaves the flag alone";
    game->ChangeState(GameState::Start);
    EXPECT_EQ(seen.back(), GameState::InProgress);
}

}  // namespace
}  // namespace Harrowdeck::Core
