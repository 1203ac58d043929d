// The high-score panel tour on the app's table, tapped by window events: who
// gets it, the four steps over the panel's stage, time, moves and score, a
// tap during a transition, and the end that removes the overlay and brings
// the banner back.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/stats_panels.h"
#include "game/screen/testing/screen_app.h"
#include "game/screen/tutorial/tutorial_vc_variables2.h"
#include "game/screen/variables_tour.h"

namespace Harrowdeck::GameScreen {
namespace {

// Starts each case from services that qualify and changes at most one condition, so a failure
// points at the single rule that broke.
TEST(Variables2Tour, OnlyANewFirstStageHighScoreGameOfAPlayerWithARecordGetsTheTour) {
    Core::Tutorial::TutorialProvider fresh;
    Core::Tutorial::TutorialProvider done;
    // Loads nothing and drops what is saved, so the completed state of `done` comes from the
    // finish call below and lives in memory only.
    struct Store final : Core::Tutorial::ITutorialStore {
        std::optional<Core::Tutorial::TutorialData> Load() const override { return std::nullopt; }
        void Save(const Core::Tutorial::TutorialData&) override {}
    } store;
    done.Init(store);
    done.FinishVariables2Tutorial();
    // GameWasStarted is left at its default; the first case expects the tour, so that default has
    // to count as a new game.
    const auto base = [&] {
        GameScreenServices s;
        s.Tutorials = &fresh;
        s.CurrentGameMode = Core::GameMode::HighScore;
        s.CachedAllTimeHighScore = 1;
        s.HighScoreStage = 1;
        return s;
    };
    struct Case {
        const char* name;
        std::function<void(GameScreenServices&)> change;
        bool shown;
    };
    const Case cases[] = {
        {"a new first stage with a record", [](GameScreenServices&) {}, true},
        {"the tour taken", [&](GameScreenServices& s) { s.Tutorials = &done; }, false},
        {"no tutorial record", [](GameScreenServices& s) { s.Tutorials = nullptr; }, false},
        {"a random deal", [](GameScreenServices& s) { s.CurrentGameMode = Core::GameMode::Random; }, false},
        {"no record yet", [](GameScreenServices& s) { s.CachedAllTimeHighScore = 0; }, false},
        {"a continued game", [](GameScreenServices& s) { s.GameWasStarted = true; }, false},
        {"stage 2", [](GameScreenServices& s) { s.HighScoreStage = 2; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps one case's change from reaching the next.
        auto s = base();
        c.change(s);
        EXPECT_EQ(ShouldShowVariables2Tutorial(s), c.shown);
    }
}

// Opens a high-score game that qualifies for the tour, counts the calls to the banner hooks and
// gives the tests access to the overlay and the panel's texts.
class TourApp : public Testing::ScreenApp {
protected:
    void OpenTour() {
        OpenIn(Core::GameMode::HighScore, [this](GameScreenServices& s, GameScreenHooks& hooks) {
            // The app's tutorial record, once the app runs.
            tutorials = Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>().get();
            s.Tutorials = tutorials;
            s.CachedAllTimeHighScore = 2500;
            s.GameWasStarted = false;
            s.HighScoreStage = 1;
            hooks.HideBanner = [this] { ++bannerHidden; };
            hooks.ShowBottomBanner = [this] { ++bannerShown; };
        });
        // Proves that the setup callback ran and found the app's tutorial record; the tests read
        // it afterwards.
        ASSERT_NE(tutorials, nullptr);
        // Steps count from 1 while the highlights are indexed from 0, so step 1 belongs to
        // HighlightAlpha(0). The extra 0.6 after it lets the first fade finish, and the tests
        // begin from a settled picture.
        ASSERT_TRUE(pump.StepUntil([this] { return Tour() && Tour()->CurrentStep() == 1; }, 600));
        pump.StepFor(0.6);
    }
    // Searches the scene again on each call and keeps no pointer, so it gives null once the
    // overlay is gone; the end of the tour is checked that way.
    TutorialVcVariables2* Tour() const {
        auto* root = Engine::FindDescendant(Window().GetTransform(), "Variables2Tour");
        return root ? root->GetGameObject().GetComponent<TutorialVcVariables2>().get() : nullptr;
    }
    float HighlightAlpha(int i) const { return Tour()->Highlights[static_cast<std::size_t>(i)].Group->alpha; }
    // Null when the window shows another kind of panel or the named part is missing.
    Engine::UI::Text* PanelText(const char* name) const {
        auto* panel = dynamic_cast<StatsNHSVariables2*>(Window().Stats());
        auto* part = panel ? Engine::FindDescendant(panel->Object().GetTransform(), name) : nullptr;
        return part ? part->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
    }
    // The highlighted value draws above the dimming; the others stay in the panel's order.
    void ExpectRaised(const char* raised) const {
        // All four texts must carry a Canvas while the tour runs, but only the raised one may
        // override sorting and use the \"DC\" layer. Checking the other three as well catches a
        // value that was not lowered again after its step.
        for (const char* name : {StatsParts::Stage, StatsParts::Time, StatsParts::Moves, StatsParts::Score}) {
            SCOPED_TRACE(name);
            auto* text = PanelText(name);
            ASSERT_NE(text, nullptr);
            auto canvas = text->GetGameObject().GetComponent<Engine::UI::Canvas>();
            ASSERT_NE(canvas, nullptr);
            const bool on = std::string(name) == raised;
            EXPECT_EQ(canvas->overrideSorting, on);
            EXPECT_EQ(canvas->sortingLayerName, on ? "DC" : "Default");
        }
    }
    // Half the width and 0.6 of the height: a screen of 1000 by 2000 is tapped at (500, 1200).
    // Taking the point from the screen's size keeps it usable on every profile.
    void TapTheDimming() { TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() * 0.6f}); }

    Core::Tutorial::TutorialProvider* tutorials = nullptr;
    int bannerHidden = 0;
    int bannerShown = 0;
};

// Walks the whole tour with settled transitions, then checks what the end leaves behind: the
// record, the banner, the panel's canvases, a playable table and no second tour.
TEST_F(TourApp, EachTapMovesToTheNextElementAndTheLastEndsTheTourForGood) {
    OpenTour();
    ASSERT_EQ(Tour()->ElementCount(), 4u);
    EXPECT_EQ(bannerHidden, 1);
    EXPECT_FLOAT_EQ(Tour()->Group->alpha, 1);
    EXPECT_FLOAT_EQ(HighlightAlpha(0), 1);
    EXPECT_EQ(Tour()->BubbleTexts[0]->GetText(), Text("tutorial_variables_stage"));
    ExpectRaised(StatsParts::Stage);

    const char* order[] = {StatsParts::Time, StatsParts::Moves, StatsParts::Score};
    const char* keys[] = {"tutorial_variables_time", "tutorial_variables_moves", "tutorial_variables_score"};
    // `step` is the index of the highlight that comes in, and `step - 1` that of the one going
    // out. At step 1 highlight 0 fades out, highlight 1 fades in, and the first entries of both
    // arrays, the time's, are expected.
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        TapTheDimming();
        // Outlasts the fade out and the fade in, so the alphas can be compared with exact end
        // values.
        pump.StepFor(0.7);
        EXPECT_FLOAT_EQ(HighlightAlpha(step - 1), 0);
        EXPECT_FLOAT_EQ(HighlightAlpha(step), 1);
        // Two bubbles take turns: the opening uses bubble 0, then steps 1, 2 and 3 use bubbles 1,
        // 0 and 1. The other one, `1 - step % 2`, must be fully faded out, so the two texts never
        // overlap at rest.
        EXPECT_EQ(Tour()->BubbleTexts[step % 2]->GetText(), Text(keys[step - 1]));
        EXPECT_FLOAT_EQ(Tour()->Bubbles[step % 2]->alpha, 1);
        EXPECT_FLOAT_EQ(Tour()->Bubbles[1 - step % 2]->alpha, 0);
        ExpectRaised(order[step - 1]);
        if (step == 2) Shoot(std::string("variables_tour_") + Engine::Screen::Profile().name);
    }
    // Three taps only reach the fourth element. Completion must not be recorded, nor the banner
    // brought back, before the tap that closes the tour.
    EXPECT_FALSE(tutorials->IsVariables2TutorialCompleted());
    EXPECT_EQ(bannerShown, 0);

    TapTheDimming();
    // One frame is enough here, so the overlay has to go at once and not after a fade.
    pump.Step(Frame);
    EXPECT_EQ(Tour(), nullptr);
    EXPECT_TRUE(tutorials->IsVariables2TutorialCompleted());
    EXPECT_EQ(bannerShown, 1);
    // The canvases the tour added are gone; the panel draws as before.
    for (const char* name : {StatsParts::Stage, StatsParts::Time, StatsParts::Moves, StatsParts::Score})
        EXPECT_EQ(PanelText(name)->GetGameObject().GetComponent<Engine::UI::Canvas>(), nullptr) << name;
    // The table takes taps again.
    const int moves = Game().Stats.MovesCount;
    PlayOneMove();
    EXPECT_GT(Game().Stats.MovesCount, moves);

    // Taken once: the next new game has none.
    OpenIn(Core::GameMode::HighScore, [this](GameScreenServices& s, GameScreenHooks&) {
        s.Tutorials = tutorials;
        s.CachedAllTimeHighScore = 2500;
    });
    // The wait matters: checked at once, the tour could be absent merely because it had not opened
    // yet.
    pump.StepFor(4);
    EXPECT_EQ(Tour(), nullptr);
}

// The press that moves the tour on is a press on the table as well: a tap on a card under the
// dimming shows the next element and plays the card.
TEST_F(TourApp, ATapOnACardMovesTheTourOnAndPlaysTheCard) {
    // The move count is read after the tour opens, so the increase can come only from the tap that
    // also moves the tour to step 2.
    OpenTour();
    const int moves = Game().Stats.MovesCount;
    PlayOneMove();
    EXPECT_GT(Game().Stats.MovesCount, moves) << "the tour took the tap from the table";
    EXPECT_EQ(Tour()->CurrentStep(), 2);
    ExpectRaised(StatsParts::Time);
}

// The first tap starts the change from step 1 to step 2, and the second arrives while that is
// still running. It must finish the running change and go on to step 3, neither being lost nor
// leaving a highlight half faded.
TEST_F(TourApp, ATapDuringATransitionCompletesItAndTheNextOneCutsStraightOver) {
    OpenTour();
    TapTheDimming();
    // A single frame leaves the transition unfinished; the assertion below makes sure the second
    // tap really lands in the middle of it.
    pump.Step(Frame);
    ASSERT_TRUE(Tour()->IsPlaying());
    TapTheDimming();
    pump.Step(Frame);
    // The first transition came to its end at once; the second faded step 1 out with no duration.
    EXPECT_FLOAT_EQ(HighlightAlpha(0), 0);
    EXPECT_FLOAT_EQ(HighlightAlpha(1), 0);
    // The step number moves ahead of the picture: it is already 3 here, while highlight 2 is
    // expected at full alpha only after the wait.
    EXPECT_EQ(Tour()->CurrentStep(), 3);
    pump.StepFor(0.7);
    EXPECT_FLOAT_EQ(HighlightAlpha(2), 1);
    ExpectRaised(StatsParts::Moves);
}

// The device is chosen before the tour opens, so the window and overlay are built for that screen.
// Beyond the checks in OpenTour it only takes a picture.
TEST_F(TourApp, APictureOnATabletHeldSideways) {
    OnDevice("tablet-landscape");
    OpenTour();
    Shoot("variables_tour_tablet-landscape_stage");
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
