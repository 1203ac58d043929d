// The game scene's start in the running app, driven by injected pointer
// events: the game runs only after the table's fit and the frame waits,
// under the opaque white overlay; and a game continued after a tutorial
// started from its settings opens the settings screen over its table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/app/scenes/white_ui.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/rules/model/value_store.h"
#include "game/save/player_profile.h"
#include "game/screen/tutorial/tutorial_vc.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/table/views/camera_controller.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;
using Testing::Service;

class GameSceneStartApp : public GameScreenApp {
protected:
    // Runs frames until a game scene of `mode` is loaded.
    void WaitForScene(Core::GameMode mode) {
        ASSERT_TRUE(pump.StepUntil(
            [&] {
                if (Sdk) Sdk->WaitIdle();
                return Scene() && Scene()->Game() && Scene()->Game()->Mode() == mode && GameSceneUi::Current();
            },
            600))
            << "no game scene of the mode came";
    }
    void TapIn(Engine::GameObject& view, const std::string& name) {
        auto* part = static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(view.GetTransform(), name));
        ASSERT_NE(part, nullptr) << name;
        TapUi(*part);
    }
    // Starts a new game from the main menu and counts the frames from the one that makes the scene to
    // the one in which the game runs, checking that the overlay covers the undealt table till then.
    int FramesUntilTheGameRuns() {
        StartAtMenuPastTheTutorial();
        EXPECT_NE(MainMenu(), nullptr);
        if (!MainMenu()) return -1;
        // Back from the tutorial the menu takes taps only once the fade over it is done and
        // nothing (a popup, a window queued by a late answer, the input lock) covers the button.
        WaitUntilTheMenuTakesTapsOn("NewGameButton");
        Sdk->Recorder().ClearCalls();
        TapUi(*MainMenuPart("NewGameButton"));
        EXPECT_TRUE(pump.StepUntil([&] { return Scene() != nullptr; }, 600)) << "the new game did not load";
        auto* overlay = WhiteUI::Instance();
        EXPECT_NE(overlay, nullptr);
        if (!Scene() || !overlay) return -1;
        int frames = 0;
        while (!Scene()->Running() && frames < 600) {
            SCOPED_TRACE(testing::Message() << "frame " << frames);
            EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f) << "the table showed before the game ran";
            EXPECT_TRUE(overlay->BlocksTouches());
            EXPECT_FALSE(Table().CardDealt());
            if (Sdk) Sdk->WaitIdle();
            pump.Step(Frame);
            ++frames;
        }
        EXPECT_EQ(Game().State(), Core::GameState::Start);
        EXPECT_TRUE(pump.StepUntil([&] { return overlay->Alpha() == 0.0f && !overlay->BlocksTouches(); }, 120))
            << "the overlay never uncovered the table";
        Settle();
        ExpectViewsAgreeWithModel();
        return frames;
    }
    // The level start interstitial was asked for since the recorder was cleared.
    bool StartInterstitialAsked() {
        Sdk->WaitIdle();
        for (const auto& call : Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "ShowInterstitial"))
            if (std::find(call.Args.begin(), call.Args.end(), "level_start") != call.Args.end()) return true;
        return false;
    }
};

TEST_F(GameSceneStartApp, WithoutAnInterstitialTheGameRunsAfterTheFitAndTheFrameWaitsUnderTheOpaqueOverlay) {
    Settings.Ads["interstitial_ready"] = false;
    // Frame 0 makes the scene; 3 and 6 frames for the fit, then 2 and 5 more after the start interstitial.
    EXPECT_EQ(FramesUntilTheGameRuns(), 16);
    EXPECT_TRUE(StartInterstitialAsked()) << "the start placement was not tried";
}

TEST_F(GameSceneStartApp, AShownStartInterstitialHoldsTheGameUntilItCloses) {
    Settings.Ads["interstitial_ready"] = true;
    // The stand-in's ad closes at once, and its answer reaches the app a frame later.
    EXPECT_GT(FramesUntilTheGameRuns(), 16);
    EXPECT_TRUE(StartInterstitialAsked());
}

TEST_F(GameSceneStartApp, HowToPlayInAGameLeadsThroughTheTutorialBackToThatGameWithTheSettingsOpen) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    PlayOneMove();
    const std::string saveKey = Scene()->Game()->SaveKey;
    const int moves = Game().Stats.MovesCount;
    const Core::GameMode mode = Scene()->Game()->Mode();
    ASSERT_GT(moves, 0);

    TapPart(GameScreen::GameScreenTemplates::SettingsButton);
    pump.StepFor(0.6);
    auto* settings = Top<Menus::SettingsScreenVc>();
    ASSERT_NE(settings, nullptr);
    TapIn(*settings->GetView(), "HowToPlayButton");
    WaitForScene(Core::GameMode::Tutorial);
    ASSERT_TRUE(Scene()->Game()->SessionSettings.has_value());
    EXPECT_EQ(Scene()->Game()->SessionSettings->ContinueGameSaveKey, saveKey);
    EXPECT_EQ(Scene()->Game()->SessionSettings->OpenScreen, Session::TutorialExit::SettingsScreen);
    EXPECT_EQ(Scene()->Game()->GameStartPlacement, GameSceneTutorialStarter::Placement);
    Settle();

    // A tutorial replayed from the settings is done, not skipped; done leads back to the game.
    auto* overlay = GameSceneUi::Current()->Tutorial()->Overlay();
    EXPECT_EQ(overlay->SkipText->GetText(), "Done");
    Sdk->Recorder().ClearCalls();
    TapUi(static_cast<const Engine::UI::RectTransform&>(overlay->SkipButton->GetTransform()));
    WaitForScene(mode);
    ASSERT_TRUE(Scene()->Game()->SessionSettings.has_value());
    EXPECT_EQ(Scene()->Game()->SessionSettings->OpenScreen, Session::TutorialExit::SettingsScreen);
    EXPECT_FALSE(Scene()->Running());
    EXPECT_EQ(Top<Menus::SettingsScreenVc>(), nullptr) << "the settings opened before the game ran";
    Settle();
    EXPECT_EQ(Game().Stats.MovesCount, moves) << "not the game the player left";
    ASSERT_NE(Top<Menus::SettingsScreenVc>(), nullptr) << "the settings screen did not open over the game";
    EXPECT_FALSE(GameSceneUi::Current()->Windows()->IsTopPopup()) << "a phone opens the settings as a window";
    EXPECT_EQ(Service<Session::IWindowsInfoProvider>()->CurrentScreenId(), Menus::SettingsScreenVc::Screen);
    EXPECT_FALSE(StartInterstitialAsked()) << "a game back to the settings has no start interstitial";
    EXPECT_TRUE(pump.StepUntil([] { return WhiteUI::Instance()->Alpha() == 0.0f; }, 120));
}

// A player of an earlier tutorial version counts as past the tutorial at the next game when they have
// started games before; either way the tutorial is then marked as of this version.
TEST_F(GameSceneStartApp, AnEarlierTutorialVersionIsPassedAtTheNextGameOnlyAfterStartedGames) {
    StartAtMenu();
    ASSERT_NE(Scene(), nullptr) << "a first launch opens the tutorial";
    auto tutorials = Service<Core::Tutorial::TutorialProvider>();
    auto profile = Service<Core::Data::PlayerProfile>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_NE(profile, nullptr);
    BackToMenu();
    struct Case {
        std::int32_t startCount;
        bool passed;
    };
    for (const Case c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << "start count " << c.startCount);
        ASSERT_FALSE(tutorials->IsTutorialCompleted());
        tutorials->SetIsLastVersionTutorial(false);
        profile->Analytics.SetStartCount(c.startCount);
        NewGameFromTheMenu();
        EXPECT_EQ(tutorials->IsTutorialCompleted(), c.passed);
        EXPECT_TRUE(tutorials->IsLastVersionTutorial());
        BackToMenu();
    }
}

// The back key on the first tutorial skips it as the popup's skip does: the tutorial is finished,
// so the next start does not open it again.
TEST_F(GameSceneStartApp, TheBackKeySkipsTheFirstTutorialForGood) {
    StartAtMenu();
    ASSERT_NE(Scene(), nullptr) << "a first launch opens the tutorial";
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
    auto tutorials = Service<Core::Tutorial::TutorialProvider>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_FALSE(tutorials->IsTutorialCompleted());
    PressBackKey();
    // The skip leads on as the session says: to the menu or to a game of its own.
    ASSERT_TRUE(pump.StepUntil(
        [&] { return MainMenu() != nullptr || (Scene() && Scene()->Game()->Mode() != Core::GameMode::Tutorial); }, 600))
        << "the back key did not leave the tutorial";
    pump.StepFor(0.5);
    EXPECT_TRUE(tutorials->IsTutorialCompleted());

    RestartApp();
    if (Scene() != nullptr) {
        ASSERT_NE(Scene()->Game(), nullptr);
        EXPECT_NE(Scene()->Game()->Mode(), Core::GameMode::Tutorial) << "the skipped tutorial came back";
    }
}

// Leaving a game stamps the player's last visit to the table; leaving the tutorial does not.
TEST_F(GameSceneStartApp, LeavingAGameButNotTheTutorialStampsTheVisitToTheTable) {
    StartAtMenu();
    ASSERT_NE(Scene(), nullptr);
    auto store = Service<Core::IValueStore>();
    ASSERT_NE(store, nullptr);
    Service<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    BackToMenu();
    EXPECT_EQ(store->GetLong(Session::SecondsSinceGameSceneClosed::Key, 0), 0) << "the tutorial stamped the visit";
    NewGameFromTheMenu();
    BackToMenu();
    EXPECT_GT(store->GetLong(Session::SecondsSinceGameSceneClosed::Key, 0), 0);
}

// The app's camera handle follows the table's camera into each game and leaves it with the scene.
TEST_F(GameSceneStartApp, TheAppsCameraHandleIsTheCameraOfTheTableInPlay) {
    StartAtMenuPastTheTutorial();
    auto cameras = Service<Core::CameraController>();
    ASSERT_NE(cameras, nullptr);
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        NewGameFromTheMenu();
        EXPECT_EQ(cameras->Camera().get(), Scene()->Camera());
        const auto centre = cameras->WorldToScreenPoint({0, 0, 0});
        EXPECT_EQ(centre, Scene()->Camera()->WorldToScreenPoint({0, 0, 0}));
        BackToMenu();
        EXPECT_EQ(cameras->Camera(), nullptr) << "the table's camera outlived its scene";
    }
}

}  // namespace
}  // namespace Harrowdeck::App
