// The app's safe area on the device it runs on: the screens that fit
// themselves to it keep clear of the phone's status bar and notch.

#include <gtest/gtest.h>

#include <string>

#include "game/app/scenes/testing/game_screen_app.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/popups/game_screen_popups.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;

class SafeAreaApp : public GameScreenApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameScreenApp::SetUp();
        UseProfile(GetParam());
        Quillfern::Core::ScreenUtils::Reset();
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
    }
    // The top edge of a part on the screen.
    static float TopOf(const Engine::Transform& part) {
        return static_cast<const Engine::UI::RectTransform&>(part).GetWorldCorners()[1].y;
    }
};

// The menus fit themselves to the app's safe area, the game screen to the device's: both end where the
// device's status bar begins, so neither header sits under the notch.
TEST_P(SafeAreaApp, TheMenuAndTheTableKeepClearOfTheStatusBar) {
    const std::string device = GetParam();
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    const Engine::Rect screen = Engine::Screen::SafeArea();
    EXPECT_FLOAT_EQ(Quillfern::Core::ScreenUtils::SafeArea().YMax(), screen.YMax())
        << "the app's safe area does not end under the device's status bar";
    auto* menuSafe = MainMenuPart("SafeArea");
    ASSERT_NE(menuSafe, nullptr);
    pump.StepFor(0.5);
    EXPECT_LE(TopOf(*menuSafe), screen.YMax() + 0.5f) << "the main menu reaches under the status bar";
    Shoot("safe_area_main_menu_" + device);

    // A plain deal, whose bar has the restart button and its popup.
    Testing::Service<Session::GameModeProvider>()->SetGameMode(Core::GameMode::Random);
    OpenTable(Klondike(424242));
    ASSERT_NE(GameSceneUi::Current(), nullptr);
    EXPECT_LE(TopOf(*Part(GameScreen::GameScreenTemplates::StatsRoot)), screen.YMax() + 0.5f);
    Shoot("safe_area_table_" + device);
    TapPart(GameScreen::BottomBarParts::Restart);
    ASSERT_NE(Top<GameScreen::RestartPopupVc>(), nullptr);
    pump.StepFor(0.6);
    Shoot("safe_area_restart_popup_" + device);
}

INSTANTIATE_TEST_SUITE_P(Devices, SafeAreaApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (auto& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
