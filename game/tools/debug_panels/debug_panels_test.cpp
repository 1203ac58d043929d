/*
 * Drives the debug panels and score tools through engine objects: controls are raised or set as a
 * user would do it, and the settings or record behind them are then checked. The fixture builds
 * parameter views and holds their objects; the level panel and DebugUtils tests build their own.
 * Score changes go to a small in-memory keeper, while the high scores go to a session provider
 * over test stores.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/scoring/score_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"
#include "game/tools/debug_panels/card_animation_debug_panel.h"
#include "game/tools/debug_panels/debug_level_panel.h"
#include "game/tools/debug_panels/debug_utils.h"

namespace Harrowdeck::Tools {
namespace {

struct Views : ::testing::Test {
    CardAnimationDebugParameterView& View(const char* name, float step, float min, float max) {
        auto object = Engine::UI::RectTransform::Create(name);
        auto view = object->AddComponent<CardAnimationDebugParameterView>();
        view->valueText = object->AddComponent<Engine::UI::Text>().get();
        auto up = Engine::UI::RectTransform::Create("Up", &object->GetTransform());
        auto down = Engine::UI::RectTransform::Create("Down", &object->GetTransform());
        view->upButton = up->AddComponent<Engine::UI::Button>().get();
        view->downButton = down->AddComponent<Engine::UI::Button>().get();
        // The step and range have to be in place before the first pump step, because the test
        // expects the view to be clamped to them right after it.
        view->_step = step;
        view->_min = min;
        view->_max = max;
        objects.push_back(object);
        return *view;
    }
    // Declared before `objects`, so the pump still exists when the list lets go of its game
    // objects at the end of a test.
    Engine::FramePump pump;
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(Views, APanelWritesTheViewsIntoTheAutoMoveTimingsClampedToEachRange) {
    auto& speed = View("Speed", 5, 10, 25);  // the default speed 30 is above the range
    auto& min = View("Min", 0.05f, 0, 1);
    auto& max = View("Max", 0.05f, 0, 1);
    auto panelObject = Engine::GameObject::Create("Panel");
    objects.push_back(panelObject);
    auto panel = panelObject->AddComponent<CardAnimationDebugPanel>();
    panel->moveSpeed = &speed;
    panel->minMoveTime = &min;
    panel->maxMoveTime = &max;
    // Gives the components their start; the checks below count on the panel having joined the
    // three views to its settings by now.
    pump.Step();
    const auto& autoMove = panel->Settings()->AutoMove;
    EXPECT_EQ(speed.CurrentValue(), 25);
    EXPECT_EQ(autoMove.AnimationSpeed, 25);  // written back clamped
    // Both default durations, 0.15 and 0.35, already lie within 0 to 1, so they come through
    // unchanged, unlike the speed.
    EXPECT_FLOAT_EQ(min.CurrentValue(), 0.15f);
    EXPECT_FLOAT_EQ(autoMove.MaxAnimationDuration, 0.35f);
    EXPECT_EQ(speed.valueText->GetText(), "25");

    // At the top of its range the up button changes nothing and raises nothing.
    int raised = 0;
    speed.OnValueChanged.Add([&raised](float) { ++raised; });
    // 25 + 5 = 30 is clamped back to 25, which is not a new value, so nothing is raised. The down
    // button then gives 25 - 5 = 20 and one callback.
    speed.upButton->onClick.Raise();
    EXPECT_EQ(raised, 0);
    speed.downButton->onClick.Raise();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(autoMove.AnimationSpeed, 20);
    // A value set from code has to take the same way as a button press: into the settings and into
    // the text.
    max.SetCurrentValue(0.5f);
    EXPECT_FLOAT_EQ(autoMove.MaxAnimationDuration, 0.5f);
    EXPECT_EQ(max.valueText->GetText(), "0.5");
}

TEST(DebugLevelPanel, ShowsTheRecordAndClampsWholeNumbersOnly) {
    Engine::FramePump pump;
    auto object = Engine::UI::RectTransform::Create("LevelPanel");
    auto toggleObject = Engine::UI::RectTransform::Create("Toggle", &object->GetTransform());
    auto inputObject = Engine::UI::RectTransform::Create("Input", &object->GetTransform());
    // The panel attaches to its controls in Awake and skips a null one. Keeping the object
    // inactive delays Awake until both pointers are set; added to an active object, the panel
    // could wake with nothing to attach to.
    object->SetActive(false);
    auto panel = object->AddComponent<DebugLevelPanel>();
    panel->toggle = toggleObject->AddComponent<Engine::UI::Toggle>().get();
    panel->input = inputObject->AddComponent<Engine::UI::InputField>().get();
    object->SetActive(true);  // wakes the panel, which attaches its controls
    auto data = std::make_shared<Core::GameDataProvider::DebugLevelData>();
    data->Enabled = true;
    data->SelectedLevel = 37;
    panel->SetDebugLevelData(data);
    EXPECT_TRUE(panel->toggle->IsOn());
    EXPECT_EQ(panel->input->GetText(), "37");

    // Unlike the silent update made when a record is bound, this change notifies, and the panel
    // writes it into the record.
    panel->toggle->SetIsOn(false);
    EXPECT_FALSE(data->Enabled);
    struct Case {
        const char* text;
        int level;
    };
    // The order of the cases matters. "0" and "-5" are raised to 1 and "25000" is lowered to
    // 10000; "250" then sets a level that the three rejected texts after it must leave in place,
    // so a stray write would show.
    for (const auto& c : std::array<Case, 8>{{{"0", 1},
                                              {"-5", 1},
                                              {"25000", 10000},
                                              {"250", 250},
                                              {"12ab", 250},
                                              {"", 250},
                                              {"seven", 250},
                                              {"+42", 42}}}) {
        SCOPED_TRACE(c.text);
        panel->input->onEndEdit.Raise(c.text);
        EXPECT_EQ(data->SelectedLevel, c.level);
    }
}

// The game score as the standard keeper holds it: a total and undoable changes.
class Keeper final : public Core::Score::IScoreProvider {
public:
    void Init() override {}
    [[nodiscard]] int TotalScore() const override { return total; }
    // Only an undoable change is remembered for UndoMove; any other change moves the total and
    // cannot be taken back.
    void ChangeScore(int d, bool undoable) override {
        total += d;
        if (undoable) changes.push_back(d);
    }
    // Takes back the newest remembered change and returns it with its original sign; with nothing
    // to undo it returns 0 and leaves the total alone.
    int UndoMove() override {
        if (changes.empty()) return 0;
        const int d = changes.back();
        changes.pop_back();
        total -= d;
        return d;
    }
    int total = 340;
    std::vector<int> changes;
};

TEST(DebugUtils, SetCurrentScoreAppliesOneUndoableChange) {
    Engine::FramePump pump;
    Keeper keeper;
    auto object = Engine::GameObject::Create("DebugUtils");
    auto utils = object->AddComponent<DebugUtils>();
    utils->scoreProvider = &keeper;
    utils->SetCurrentScore();
    EXPECT_EQ(keeper.total, 100);
    // The total goes from 340 to 100 as a single step, 100 - 340 = -240, so one undo restores it
    // completely.
    EXPECT_EQ(keeper.changes, std::vector<int>{-240});
    EXPECT_EQ(keeper.UndoMove(), -240);
    EXPECT_EQ(keeper.total, 340);
    // Nothing is bound here: no high scores, no packaged save.
    utils->SetHighScores();
    utils->_save = "missing";
    utils->LoadSave();
    // The message quotes the bare name, without the folder that the lookup puts in front of it.
    EXPECT_EQ(utils->LastError(), "no packaged save 'missing'");
}

TEST(DebugUtils, SetHighScoresWritesEachPeriodItsOwnRecord) {
    Session::Testing::AppStores stores;
    Session::HighScoresGameSession session(stores.sessionStore, stores.values, stores.settings);
    Session::HighScoreProvider provider(session, stores.recordStore, stores.values, stores.clock);
    provider.InitInternal(nullptr);
    // The default settings hold four different values, so a record written to the wrong period, or
    // a write that spills over into another one, fails a check below.
    ScoreDebugSettings{}.SetHighScores(provider);
    using Session::HighScorePeriod;
    EXPECT_EQ(provider.Record().GetHighScoreForPeriod(HighScorePeriod::Day), 100);
    EXPECT_EQ(provider.Record().GetHighScoreForPeriod(HighScorePeriod::Week), 200);
    EXPECT_EQ(provider.Record().GetHighScoreForPeriod(HighScorePeriod::Month), 300);
    EXPECT_EQ(provider.Record().GetHighScoreForPeriod(HighScorePeriod::AllTime), 400);
}

}  // namespace
}  // namespace Harrowdeck::Tools
