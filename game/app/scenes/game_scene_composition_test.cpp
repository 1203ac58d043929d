// The game scene's composition in the whole app: its steps in their fixed
// order, the kinds of scoring it picks by game, draw mode, score mode and
// A/B group, and the input lock held while a cross-promotion is on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/customization/style_provider.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Steps = std::vector<std::string>;

class GameSceneCompositionTest : public Testing::TableApp {
protected:
    // Starts the app past its first-launch tutorial.
    void StartPastTheTutorial() {
        StartApp();
        Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    }
    // The steps of the scene's composition that name the kind of a bind.
    static Steps ChoiceSteps(const Steps& all) {
        Steps chosen;
        for (const auto& step : all) {
            if (step.rfind("CreateWastePenaltyScoreProvider", 0) == 0 || step.rfind("BindScoreProvider", 0) == 0 ||
                step.rfind("BindScoreMultipliers", 0) == 0 || step.rfind("CreateGameController", 0) == 0)
                chosen.push_back(step);
        }
        return chosen;
    }
};

// What a scene composes before the game's kinds are chosen and after them, the same in every game.
const Steps& HeadSteps() {
    static const Steps steps = {
        "camera",  "fetch services", "tutorial flag",        "parse rules",      "BindGameViewDataProvider",
        "Prepare", "deep links",     "BindCardViewProvider", "BindHintProvider", "BindHintController"};
    return steps;
}
const Steps& TailSteps() {
    static const Steps steps = {"GameController.Init", "VisualHintController",     "ColumnViewProvider.Init",
                                "OpenGameScreen",      "OnCrossPromoStateChanged", "SetGsInterTimestamp",
                                "StartGame",           "start interstitial",       "RunGame"};
    return steps;
}
// A tutorial game does not restart the interstitial pacing.
Steps Composition(const Steps& middle, bool tutorial = false) {
    Steps all = HeadSteps();
    all.insert(all.end(), middle.begin(), middle.end());
    for (const auto& step : TailSteps())
        if (!tutorial || step != "SetGsInterTimestamp") all.push_back(step);
    return all;
}

TEST_F(GameSceneCompositionTest, TheTutorialAndARandomDealComposeInTheFixedOrder) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    // A first launch lands on the tutorial: its own controllers between the hints and the scoring.
    StartApp();
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
    EXPECT_EQ(
        Scene()->Steps(),
        Composition({"BindTutorialController", "CreateWastePenaltyScoreProvider DrawOneCardWastePenaltyProvider",
                     "GameDurationProvider", "BindScoreProvider ScoreProvider", "BindScoreMultipliers", "ScoreFacade",
                     "SecondsSinceGameSceneClosed", "CreateGameController TutorialCoreGameController"},
                    true));

    Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    OpenTable(Klondike(7));
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Random);
    ASSERT_TRUE(Scene()->Running());
    EXPECT_EQ(Scene()->Steps(),
              Composition({"CreateWastePenaltyScoreProvider DrawOneCardWastePenaltyProvider", "GameDurationProvider",
                           "BindScoreProvider ScoreProvider", "BindScoreMultipliers", "ScoreFacade",
                           "SecondsSinceGameSceneClosed", "CreateGameController CoreGameController"}));
}

struct ScoringCase {
    const char* name;
    Core::DrawMode draw;
    Core::ETypeScore score;
    bool cumulativeVegas;
    int drawCount;
    Steps chosen;
};

class GameSceneScoringKindsTest : public GameSceneCompositionTest {
protected:
    // Opens a chosen deal for each case in one run of the app, in the new-loop group `newLoop`.
    void ExpectKinds(const char* newLoop, const std::vector<ScoringCase>& cases) {
        Settings.AbGroups = {{"ab_newloop", newLoop}};
        StartPastTheTutorial();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Quillfern::Core::ProjectContext::GetInstance<Session::VegasCumulativeEnabledProvider>()->SetEnabled(
                c.cumulativeVegas);
            auto settings = Klondike(11);
            settings.DrawMode = c.draw;
            settings.ScoreMode = c.score;
            OpenTable(settings);
            ASSERT_NE(Scene()->Game()->GameRules, nullptr);
            EXPECT_EQ(Scene()->Game()->GameRules->Wastes.front().DrawCount, c.drawCount);
            EXPECT_EQ(ChoiceSteps(Scene()->Steps()), c.chosen);
        }
    }
};

TEST_F(GameSceneScoringKindsTest, TheWastePenaltyFollowsTheDrawModeAndVegasTheCumulativeSwitch) {
    ExpectKinds(
        "ab_newloop_off",
        {
            {"draw one",
             Core::DrawMode::Draw1,
             Core::ETypeScore::Standard,
             false,
             1,
             {"CreateWastePenaltyScoreProvider DrawOneCardWastePenaltyProvider", "BindScoreProvider ScoreProvider",
              "BindScoreMultipliers", "CreateGameController CoreGameController"}},
            {"draw three",
             Core::DrawMode::Draw3,
             Core::ETypeScore::Standard,
             false,
             3,
             {"CreateWastePenaltyScoreProvider DrawThreeCardWastePenaltyProvider", "BindScoreProvider ScoreProvider",
              "BindScoreMultipliers", "CreateGameController CoreGameController"}},
            // Vegas keeps the shared running total only while cumulative Vegas is on.
            {"vegas",
             Core::DrawMode::Draw1,
             Core::ETypeScore::Vegas,
             false,
             1,
             {"CreateWastePenaltyScoreProvider DrawOneCardWastePenaltyProvider", "BindScoreProvider VegasScoreProvider",
              "BindScoreMultipliers", "CreateGameController CoreGameController"}},
            {"cumulative vegas",
             Core::DrawMode::Draw1,
             Core::ETypeScore::Vegas,
             true,
             1,
             {"CreateWastePenaltyScoreProvider DrawOneCardWastePenaltyProvider",
              "BindScoreProvider VegasCumulativeScoreProvider", "BindScoreMultipliers",
              "CreateGameController CoreGameController"}},
        });
}

// The new loop's penalty whatever the draw mode; draw three adds its multiplier.
TEST_F(GameSceneScoringKindsTest, InTheNewLoopThePenaltyIsTheLoopsAndDrawThreeAddsItsMultiplier) {
    ExpectKinds(
        "ab_newloop_on",
        {
            {"draw one",
             Core::DrawMode::Draw1,
             Core::ETypeScore::Standard,
             false,
             1,
             {"CreateWastePenaltyScoreProvider AbNewLoopWastePenaltyProvider", "BindScoreProvider ScoreProvider",
              "BindScoreMultipliers", "CreateGameController CoreGameController"}},
            {"draw three",
             Core::DrawMode::Draw3,
             Core::ETypeScore::Standard,
             false,
             3,
             {"CreateWastePenaltyScoreProvider AbNewLoopWastePenaltyProvider", "BindScoreProvider ScoreProvider",
              "BindScoreMultipliers Draw3ScoreMultiplier", "CreateGameController CoreGameController"}},
        });
}

TEST_F(GameSceneCompositionTest, AHighScoreGameKeepsTheRunsScoreWithItsMultipliers) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::HighScore);
    EXPECT_EQ(
        ChoiceSteps(Scene()->Steps()),
        (Steps{"CreateWastePenaltyScoreProvider AbNewLoopWastePenaltyProvider", "BindScoreProvider HighScoreProvider",
               "BindScoreMultipliers StageScoreMultiplier TimeScoreMultiplier MovesScoreMultiplier",
               "CreateGameController CoreGameController"}));
}

// The backdrop behind the bottom banner takes the background's colour, at once and after each applied style.
TEST_F(GameSceneCompositionTest, TheBannerBackdropTakesTheColourOfEachAppliedBackground) {
    StartPastTheTutorial();
    OpenTable(Klondike(7));
    auto* look = GameSceneContext::Current() ? GameSceneContext::Current()->Look() : nullptr;
    ASSERT_NE(look, nullptr);
    auto* backgrounds = &look->Backgrounds();
    auto* ui = GameSceneUi::Current();
    ASSERT_TRUE(ui && ui->GameScreen());
    auto* wafer =
        Engine::FindDescendant(ui->GameScreen()->GetTransform(), GameScreen::GameScreenTemplates::BannerWafer);
    ASSERT_NE(wafer, nullptr);
    auto image = wafer->GetGameObject().GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    std::vector<Engine::Color> applied;
    auto token = backgrounds->BackgroundAppliedAdd([&](Engine::Color color) { applied.push_back(color); });
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(image->GetColor(), applied.back());

    const auto shown = Quillfern::Core::ProjectContext::GetInstance<Menus::IStyleProvider>()->GetBackgroundStyle();
    backgrounds->ApplyBackgroundStyle(shown == Core::Data::BackgroundStyle::Background9
                                          ? Core::Data::BackgroundStyle::Background1
                                          : Core::Data::BackgroundStyle::Background9);
    ASSERT_TRUE(pump.StepUntil([&] { return applied.size() > 1; }, 300)) << "the new style was never applied";
    ASSERT_NE(applied.front(), applied.back()) << "pick two styles of different colours";
    EXPECT_EQ(image->GetColor(), applied.back());
}

// A cross-promotion blocks touches while it shows and for half a second after it closes.
TEST_F(GameSceneCompositionTest, ACrossPromotionBlocksTheTableUntilHalfASecondAfterItCloses) {
    StartPastTheTutorial();
    OpenTable(Klondike(7));
    auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
    ASSERT_NE(ads, nullptr);
    auto& locker = Scene()->InputLocker();
    ASSERT_FALSE(locker.IsLocked());
    ads->CrossPromoStateChanged().Raise(Quillfern::Ads::CrossPromoState::shown);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    // A second "shown" takes no second lock, and "showing" changes nothing.
    ads->CrossPromoStateChanged().Raise(Quillfern::Ads::CrossPromoState::shown);
    ads->CrossPromoStateChanged().Raise(Quillfern::Ads::CrossPromoState::showing);
    EXPECT_EQ(locker.HeldCount(), 1u);
    ads->CrossPromoStateChanged().Raise(Quillfern::Ads::CrossPromoState::closed);
    pump.StepFor(0.4);
    EXPECT_TRUE(locker.IsGamePlayInputLocked()) << "released before half a second passed";
    pump.StepFor(0.2);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(locker.HeldCount(), 0u);

    // Leaving the scene while the lock is held does not leave the app locked.
    ads->CrossPromoStateChanged().Raise(Quillfern::Ads::CrossPromoState::shown);
    ASSERT_TRUE(locker.IsLocked());
    ads->CrossPromoStateChanged().Raise(Quillfern::Ads::CrossPromoState::closed);
    Scene()->ExitScene();
    EXPECT_EQ(locker.HeldCount(), 0u);
}

}  // namespace
}  // namespace Harrowdeck::App
