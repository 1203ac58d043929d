/*
 * Drives TutorialController with StartTutorial for step 0 and one StepTutorial per move, then
 * checks the locks, the view calls and the timing. The recording fakes turn calls into short
 * strings, so one vector comparison covers both which calls came and their order. Time passes only
 * through Update, so the tests choose exact frame lengths. Tests about locks or pointers pass a
 * null hint view.
 */
#include "game/session/tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include <string>

namespace Harrowdeck::Session {
namespace {

// The ids match the default config: foundations 0-3, tableaux 4-10 and stock 11, which has the
// type Waste here. The stock comes last, unlike in the lock lists.
std::vector<TutorialColumn> KlondikeTable() {
    std::vector<TutorialColumn> columns;
    for (int id = 0; id < 4; ++id) columns.push_back({ColumnType::Foundation, id});
    for (int id = 4; id < 11; ++id) columns.push_back({ColumnType::Tableau, id});
    columns.push_back({ColumnType::Waste, 11});
    return columns;
}

// Turns a lock list into the ids left free, in table order. Comparing the result with the config
// works because the config lists its ids in ascending order too.
std::vector<std::int32_t> Ids(const std::vector<TutorialColumn>& all, const std::vector<TutorialColumn>& locked) {
    std::vector<std::int32_t> unlocked;
    for (const auto& c : all) {
        if (std::find(locked.begin(), locked.end(), c) == locked.end()) unlocked.push_back(c.Id);
    }
    return unlocked;
}

struct RecordingHintView : ITutorialHintView {
    void SetBlockWaste(bool blocked) override { Log.push_back(blocked ? "block" : "unblock"); }
    void ClearEffects() override { Log.push_back("clear"); }
    void AddSpecialHint(const TutorialHint& hint) override {
        Log.push_back("special" + std::to_string(hint.NumberFrom));
    }
    void StopVisualHint() override { Log.push_back("stop"); }
    void RunTutorialHintAnimation(bool noSource) override { Log.push_back(noSource ? "anim-nosource" : "anim"); }
    void RunWasteHint() override { Log.push_back("waste"); }
    void KillWasteHint() override { Log.push_back("kill"); }
    std::vector<std::string> Log;
};

TEST(TutorialControllerTest, EachStepUnlocksOnlyItsSourceAndTargets) {
    const auto config = TutorialConfigModel::KlondikeDefault();
    ASSERT_EQ(config.FirstMissingStep(21), -1);
    const auto table = KlondikeTable();
    TutorialController controller(table, config, nullptr);
    EXPECT_TRUE(controller.LockedSources().empty()) << "nothing is locked before the start";
    int texts = 0;
    const auto onStepTutorialKing = controller.StepTutorialKing.Subscribe([&] { ++texts; });
    controller.StartTutorial();
    for (int step = 0; step <= 21; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        // Setting up a step also advances the counter, so while step 0 waits for its move
        // StepNumber is already 1.
        EXPECT_EQ(controller.StepNumber(), step + 1);
        EXPECT_EQ(Ids(table, controller.LockedSources()), config.UnlockedSourceColumns.TutorialSteps[step].ColumnsIds);
        EXPECT_EQ(Ids(table, controller.LockedTargets()), config.UnlockedTargetColumns.TutorialSteps[step].ColumnsIds);
        controller.StepTutorial();  // the step's move was made
    }
    // Step 22: everything unlocked; the text events of steps 6, 10, 14, 15, 22.
    EXPECT_TRUE(controller.LockedSources().empty());
    EXPECT_TRUE(controller.LockedTargets().empty());
    EXPECT_EQ(texts, 5);
    EXPECT_EQ(controller.StepNumber(), 23);
    // The script is over, so these calls set up nothing: each raises the event once, 5 + 2 = 7,
    // and the counter stays put.
    controller.StepTutorial();
    controller.StepTutorial();
    EXPECT_EQ(controller.StepNumber(), 23);
    EXPECT_EQ(texts, 7) << "every later move raises the text event again";
    EXPECT_TRUE(controller.LockedSources().empty());
}

TEST(TutorialControllerTest, StepWithoutConfigEntryKeepsEverythingLocked) {
    TutorialConfigModel config;
    // Only step 0 has entries. StartTutorial uses them, and the next StepTutorial reaches step 1,
    // where nothing is freed and all 12 columns stay locked.
    config.UnlockedSourceColumns.TutorialSteps.push_back({{5}});
    config.UnlockedTargetColumns.TutorialSteps.push_back({{0, 1}});
    EXPECT_EQ(config.FirstMissingStep(21), 1);
    std::vector<std::string> reports;
    EXPECT_FALSE(config.Validate(
        [&](const std::string& object, const std::string& message) { reports.push_back(object + ": " + message); }));
    EXPECT_EQ(reports, std::vector<std::string>{"tutorial_config: no unlocked columns for step 1"});
    const auto table = KlondikeTable();
    TutorialController controller(table, config, nullptr);
    controller.StartTutorial();
    controller.StepTutorial();
    EXPECT_EQ(controller.LockedSources().size(), table.size());
    EXPECT_EQ(controller.LockedTargets().size(), table.size());
    // Blocking order: foundations, wastes, tableaux.
    EXPECT_EQ(controller.LockedSources()[4], (TutorialColumn{ColumnType::Waste, 11}));
}

TEST(TutorialControllerTest, HintRoutineTimingAndRestartAfterAFailedDrop) {
    RecordingHintView view;
    TutorialController controller(KlondikeTable(), TutorialConfigModel::KlondikeDefault(), &view);
    controller.StartTutorial();  // step 0: tableau 1 to a foundation
    // The first clear comes from RegisterMove, stop and the second clear from StopMove, block from
    // row 0 and kill from the routine's constructor.
    EXPECT_EQ(view.Log, (std::vector<std::string>{"clear", "stop", "clear", "block", "kill"}));
    view.Log.clear();
    controller.Update(0.49f);
    EXPECT_TRUE(view.Log.empty());
    controller.Update(0.01f);
    EXPECT_EQ(view.Log, std::vector<std::string>{"special1"});
    controller.Update(0.25f);
    EXPECT_EQ(view.Log, (std::vector<std::string>{"special1", "anim"}));
    view.Log.clear();
    // The 2 s wait after anim ends in special1, 0.25 s later comes anim, and 2 s later special1
    // again, which uses up the 4.25 s exactly.
    controller.Update(2.25f + 2.0f);  // one long frame: two loops
    EXPECT_EQ(view.Log, (std::vector<std::string>{"special1", "anim", "special1"}));

    view.Log.clear();
    controller.StopMove();  // the player picks up a card
    controller.Update(10.0f);
    EXPECT_EQ(view.Log, (std::vector<std::string>{"stop", "clear"}));
    EXPECT_FALSE(controller.HintRunning());
    controller.ContinueTutorialHintIfNeeded();  // dropped where it cannot go
    EXPECT_TRUE(controller.HintRunning());
    EXPECT_EQ(view.Log.back(), "kill") << "restarts from its 0.5 s wait";

    controller.StopMove();
    controller.ForgetHintRoutine();
    // The stopped routine object still exists; only the cleared flag keeps this call from building
    // a new one.
    controller.ContinueTutorialHintIfNeeded();
    EXPECT_FALSE(controller.HintRunning()) << "after a skip failed drops restart nothing";
}

TEST(TutorialControllerTest, StockTapStepsLeaveTheWasteUnblockedAndShowTheStockHint) {
    RecordingHintView view;
    TutorialController controller(KlondikeTable(), TutorialConfigModel::KlondikeDefault(), &view);
    controller.StartTutorial();
    for (int i = 0; i < 15; ++i) controller.StepTutorial();  // sets up step 15
    EXPECT_EQ(controller.RegisteredHint(), (TutorialHint{ColumnType::Waste, 0, ColumnType::Waste, 0}));
    // Rows 0 to 14 all block the waste, so an unblock in the log can only come from step 15.
    EXPECT_NE(std::find(view.Log.rbegin(), view.Log.rend(), "unblock"), view.Log.rend());
    view.Log.clear();
    controller.Update(0.5f);
    controller.Update(0.25f);
    // Source number 0 is not negative, so the special hint still runs first; Waste as both source
    // and target then selects the stock hint over the animation.
    EXPECT_EQ(view.Log, (std::vector<std::string>{"special0", "waste"}));
}

struct RecordingEffects : ITutorEffectView {
    int CreateTutorEffect(ColumnType, std::int32_t columnId, bool) override {
        Log.push_back("show" + std::to_string(columnId));
        // Handles start at 1, so they differ from the 0 the controller returns without an effect
        // view. In the log, show is followed by a column id but hide by a handle.
        return ++Last;
    }
    int CreateTutorEffectOnCard(std::int32_t) override { return ++Last; }
    int CreateTutorEffectForEmptyColumn(ColumnType, std::int32_t) override { return ++Last; }
    void DestroyTutorEffect(int handle) override { Log.push_back("hide" + std::to_string(handle)); }
    std::vector<std::string> Log;
    int Last = 0;
};

TEST(TutorialControllerTest, DelayedPointerShowsForItsTimeThenGoes) {
    RecordingEffects effects;
    TutorialController controller(KlondikeTable(), TutorialConfigModel::KlondikeDefault(), nullptr);
    controller.SetTutorEffectView(&effects);
    // The pointer appears when the 1 s delay ends and goes 1.75 s later, here 1.5 + 0.25. These
    // values are all exact in binary, so the boundary frames land on zero without rounding.
    controller.CreateTutorEffectWithDelay({ColumnType::Tableau, 6}, 1.0f);
    controller.Update(0.75f);
    EXPECT_TRUE(effects.Log.empty());
    controller.Update(0.25f);
    EXPECT_EQ(effects.Log, std::vector<std::string>{"show6"});
    controller.Update(1.5f);
    EXPECT_EQ(controller.PendingTutorEffects(), 1u);
    controller.Update(0.25f);
    EXPECT_EQ(effects.Log, (std::vector<std::string>{"show6", "hide1"}));
    EXPECT_EQ(controller.PendingTutorEffects(), 0u);
}

}  // namespace
}  // namespace Harrowdeck::Session
