/*
 * Checks the score multipliers and the scoring config holder against tables of literal inputs and
 * results. The fixture stores an all-time record first, because the move and time multipliers stay
 * at one half without one. Its tests then build multipliers over the shared config wrapper and
 * provider, feed most of them counts, and read back tenths or the float value. Tuning goes into
 * the config before construction, which already reports bad values to the sink.
 */
#include "game/session/stages/score_multipliers.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/configs_holder.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"

namespace Harrowdeck::Session {
namespace {

// The stores are a base class, so they exist before the session and provider members built from
// them and are destroyed after them.
class ScoreMultipliersTest : public ::testing::Test, protected Testing::AppStores {
protected:
    void SetUp() override {
        provider.InitInternal(nullptr);
        provider.Record().UpdateHighscore(HighScorePeriod::AllTime, 900);
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> messages;
        for (const auto& e : sink.Events) messages.push_back(std::get<std::string>(*e.Find("message")));
        return messages;
    }

    HighScoresGameSession session{sessionStore, values, settings};
    HighScoreProvider provider{session, recordStore, values, clock};
};

TEST_F(ScoreMultipliersTest, MovesAndTimeFallStepByStepToTheMinimum) {
    struct Case {
        bool moves;
        std::int32_t count;
        std::int32_t tenths;
    };
    // Both kinds hold 30 tenths up to a count of 80, then lose one tenth for each started step of
    // 4 moves or 12 seconds. 85 moves is 5 over, two started steps, so 28; 93 seconds is 13 over,
    // also two. The fifteenth step reaches the floor of 15, at 137 moves (57 over) or 249 seconds
    // (169 over).
    const Case cases[] = {
        {true, 0, 30},   {true, 80, 30},  {true, 81, 29},   {true, 84, 29},   {true, 85, 28},
        {true, 136, 16}, {true, 137, 15}, {true, 500, 15},  {false, 80, 30},  {false, 81, 29},
        {false, 92, 29}, {false, 93, 28}, {false, 248, 16}, {false, 249, 15}, {false, 10000, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.moves ? "moves " : "seconds ") << c.count);
        if (c.moves) {
            MovesScoreMultiplier m(wrapper, provider);
            m.OnMovesChanged(c.count);
            EXPECT_EQ(m.CurrentTenths(), c.tenths);
        } else {
            TimeScoreMultiplier m(wrapper, provider);
            m.OnSecondsChanged(c.count);
            EXPECT_EQ(m.CurrentTenths(), c.tenths);
        }
    }
}

TEST_F(ScoreMultipliersTest, HeldAtOneHalfWithoutARecordOrWhileHidden) {
    struct Case {
        const char* name;
        std::int32_t allTime;
        bool hide;
        bool moving;
    };
    const Case cases[] = {{"record in place", 900, false, true},
                          {"no all-time record", 0, false, false},
                          {"hidden by the run", 900, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one provider, so each sets both the record and the hide flag; the 0 here
        // replaces the 900 left by the row before.
        provider.Record().UpdateHighscore(HighScorePeriod::AllTime, c.allTime);
        provider.SetHideVariables2Multipliers(c.hide);
        MovesScoreMultiplier moves(wrapper, provider);
        TimeScoreMultiplier time(wrapper, provider);
        moves.OnMovesChanged(200);
        time.OnSecondsChanged(300);
        EXPECT_EQ(moves.HasHighscore(), c.moving);
        // Both counts are past the floor, so a moving pair gives 1.5 + 1.5 = 3.0 and a held pair
        // 0.5 + 0.5 = 1.0.
        EXPECT_FLOAT_EQ(moves.CurrentMultiplier() + time.CurrentMultiplier(), c.moving ? 3.0f : 1.0f);
    }
}

TEST_F(ScoreMultipliersTest, BadRemoteTuningIsReportedAndReplaced) {
    // The maximum of 10 is below both the minimum and the step, so this one value fails two checks
    // and is reported twice under its own key.
    config.Values = {{"moves_max_coef", "10"}, {"moves_min_coef", "15"}, {"moves_subtract_value", "12"}};
    MovesScoreMultiplier moves(wrapper, provider);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"moves_max_coef=10 < moves_min_coef=15",
                                                   "moves_max_coef=10 < moves_subtract_value=12"}));
    for (const auto& e : sink.Events) EXPECT_EQ(std::get<std::string>(*e.Find("object")), "moves_max_coef");
    EXPECT_EQ(moves.CurrentTenths(), 30);
    moves.OnMovesChanged(81);
    EXPECT_EQ(moves.CurrentTenths(), 29);

    // Reports() reads the whole sink, so the earlier events must go before the next batch is
    // compared.
    sink.Events.clear();
    config.Values = {{"time_max_coef_safe_time", "0"}, {"time_subtract_interval", "-3"}, {"draw3_mult", "-5"}};
    TimeScoreMultiplier time(wrapper, provider);
    Draw3ScoreMultiplier draw3(wrapper);
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"subtractInterval <= 0 value = -3", "draw3Multiplier <= 0 value = -5"}));
    time.OnSecondsChanged(1);
    EXPECT_EQ(time.CurrentTenths(), 29) << "a safe time of 0 lowers from the first second";
    EXPECT_FLOAT_EQ(draw3.CurrentMultiplier(), 1.5f);
}

TEST_F(ScoreMultipliersTest, InitAppliesTheCurrentCountAndFollowsTheEvent) {
    // Lives outside the block so that it can still be asked for subscribers once the multiplier is
    // gone.
    Quillfern::Core::Event<std::int32_t> movesCount;
    {
        MovesScoreMultiplier moves(wrapper, provider);
        // Bind applies the starting count without waiting for an event: 90 is 10 over, three
        // started steps, so 27. Raising 97 makes it 17 over, five steps, so 25.
        moves.Bind(movesCount, 90);  // a continued game
        EXPECT_EQ(moves.CurrentTenths(), 27);
        movesCount.Raise(97);
        EXPECT_EQ(moves.CurrentTenths(), 25);
    }
    EXPECT_FALSE(movesCount.HasSubscribers()) << "destruction unsubscribes";
}

TEST_F(ScoreMultipliersTest, ApplicabilityAndStageCoefficients) {
    ConfigsHolder configs;
    StageScoreMultiplier stage(configs, 3);
    Draw3ScoreMultiplier draw3(wrapper);
    MovesScoreMultiplier moves(wrapper, provider);
    EXPECT_TRUE(stage.IsApplicableFor(Core::GameEventType::Undo));
    EXPECT_FALSE(draw3.IsApplicableFor(Core::GameEventType::Undo));
    EXPECT_FALSE(moves.IsApplicableFor(Core::GameEventType::Undo));
    EXPECT_TRUE(moves.IsApplicableFor(Core::GameEventType::MoveFromTableauToFoundation));
    EXPECT_FLOAT_EQ(stage.CurrentMultiplier(), 3.0f);
    struct Case {
        std::int32_t stage, coefficient;
    };
    // The coefficient follows the stage number up to a cap of 10; a stage of 0 or below yields -1.
    for (const Case c : {Case{1, 1}, Case{10, 10}, Case{11, 10}, Case{40, 10}, Case{0, -1}, Case{-3, -1}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(configs.GetScoreCoefficientForStage(c.stage), c.coefficient);
    }
}

TEST(ConfigsHolderTest, ScoringByTypeFirstContainerWinsElseDefault) {
    ScoringConfigs first;
    first.ScoreValues = {{Core::GameEventType::MoveFromTableauToFoundation, 11}};
    ScoringConfigs second;
    second.ScoreValues = {{Core::GameEventType::MoveFromTableauToFoundation, 22}};
    ScoringConfigs fallback;
    fallback.ScoreValues = {{Core::GameEventType::MoveFromTableauToFoundation, 33},
                            {Core::GameEventType::MoveFromTableauToFoundation, 44}};
    // Two containers share the Vegas type and the earlier one answers with 11. HighScore matches
    // neither, so the fallback answers despite its Standard type, and the first of its duplicate
    // entries, 33, counts.
    ConfigsHolder holder({{ETypeScore::Vegas, first}, {ETypeScore::Vegas, second}}, {ETypeScore::Standard, fallback});
    EXPECT_EQ(holder.GetScoring(ETypeScore::Vegas).GetValue(Core::GameEventType::MoveFromTableauToFoundation), 11);
    EXPECT_EQ(holder.GetScoring(ETypeScore::HighScore).GetValue(Core::GameEventType::MoveFromTableauToFoundation), 33);
    // An event that the chosen config does not list scores 0.
    EXPECT_EQ(holder.GetScoring(ETypeScore::HighScore).GetValue(Core::GameEventType::MoveFromWasteToFoundation), 0);
    ConfigsHolder builtIn;
    EXPECT_EQ(builtIn.GetScoring(ETypeScore::Vegas).GetValue(Core::GameEventType::StartGame), -52);
    EXPECT_EQ(builtIn.GetScoring(ETypeScore::Prank).GetValue(Core::GameEventType::MoveFromTableauToFoundation), 10)
        << "default container";
}

}  // namespace
}  // namespace Harrowdeck::Session
