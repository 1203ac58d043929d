/*
 * Checks the conversions between game kinds, the two event sets used for scoring, and the saving
 * of tutorial progress. The tutorial test runs as one sequence on a shared store, so each step
 * relies on what the steps before it saved.
 */
#include <gtest/gtest.h>

#include "game/rules/model/game_event_type.h"
#include "game/rules/model/game_stats.h"
#include "game/rules/model/tutorial_provider.h"

namespace Harrowdeck::Core {
namespace {

TEST(GameRecords, GameKindConversions) {
    // A mode value with no match falls back to Random instead of failing.
    EXPECT_EQ(GameTypeExtension::ToGameType(static_cast<GameMode>(42)), GameType::Random);
    EXPECT_EQ(GameTypeExtension::ToGameType(GameMode::HighScore), GameType::Random);
    EXPECT_EQ(GameTypeExtension::ToGameType(GameMode::Bramble), GameType::bramble_quest);
    EXPECT_EQ(GameTypeExtension::ToGameMode(GameType::event_preparation, false), GameMode::Random);
    // The flag turns Random into HighScore, and the line for HighScore above shows that the way
    // back gives Random.
    EXPECT_EQ(GameTypeExtension::ToGameMode(GameType::Random, true), GameMode::HighScore);
    EXPECT_EQ(GameTypeExtension::ToRateUsPlacement(GameMode::StoryBook), RateUsPlacement::liveops);
    EXPECT_EQ(GameTypeExtension::ToRateUsPlacement(GameMode::DailyChallenge), RateUsPlacement::dc);
}

TEST(GameRecords, EventSetsForScoring) {
    using ET = GameEventType;
    for (ET e :
         {ET::MoveFromTableauToTableau, ET::UndoMoveFromTableauToTableau, ET::Undo, ET::MoveAceBoosterToFoundation}) {
        // Puts the event's code into a failure message, since the loop shares its two checks among
        // four events.
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FALSE(GameEventTypeExtensions::IsPlayerMove(e));
        EXPECT_FALSE(GameEventTypeExtensions::IsUndoMove(e));
    }
    EXPECT_TRUE(GameEventTypeExtensions::IsPlayerMove(ET::RecycleWasteDraw3));
    EXPECT_TRUE(GameEventTypeExtensions::IsUndoMove(ET::UndoRecycleWasteDraw1));
}

TEST(TutorialProgress, FinishOnceAndMigrate) {
    // Keeps the last record in memory and counts the saves, so a repeated save shows up even when
    // the data is equal.
    class Store final : public Tutorial::ITutorialStore {
    public:
        [[nodiscard]] std::optional<Tutorial::TutorialData> Load() const override { return saved; }
        void Save(const Tutorial::TutorialData& d) override {
            saved = d;
            ++saves;
        }
        std::optional<Tutorial::TutorialData> saved;
        int saves = 0;
    } store;
    Tutorial::TutorialProvider tutorial;
    tutorial.Init(store);
    int told = 0;
    tutorial.OnLiveOpsTutorialComplete = [&] { ++told; };
    tutorial.FinishTutorial();
    // The second finish must neither save nor call the callback again.
    tutorial.FinishTutorial();
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(told, 1);
    tutorial.SetIsLastVersionTutorial(true);
    EXPECT_FALSE(store.saved->IsLastVersionTutorial) << "the flag waits for the next save";
    MemoryValueStore legacy;
    legacy.SetBool("booster_tutorial_completed_Aces", true);
    tutorial.MigrateToSerializer(legacy);
    // The finish above had saved this flag as true, and the legacy store holds only the Aces key.
    EXPECT_FALSE(store.saved->IsTutorialCompleted) << "the legacy values overwrite the record";
    EXPECT_TRUE(store.saved->IsAcesTutorialCompleted);
}

}  // namespace
}  // namespace Harrowdeck::Core
