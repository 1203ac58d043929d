// The menu scene in the whole app: a tablet that comes back to the settings
// from the table keeps the overlay opaque while the main menu builds itself
// under it, then shows the Me hub over the main menu; a return from the
// background reports the screen on top; the launch's cross-promotion; closing
// the app closes the menu's windows while the native side is still there.

#include <gtest/gtest.h>

#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/white_ui.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

class MenuSceneAppTest : public Testing::TableApp {
protected:
    static std::string TopOf(Quillfern::UI::WindowsManager* windows) {
        auto* top = windows ? windows->GetTop() : nullptr;
        return top ? top->ScreenId() : "";
    }
    // A first launch's tutorial, finished and left for the menu with `placement`; counts the
    // cross-promotions the native ads module shows from then on.
    void LeaveTheTutorialForTheMenu(const std::string& placement) {
        Settings.Ads["cross_promo"] = true;
        StartAtMenu();
        ASSERT_NE(GameSceneContext::Current(), nullptr) << "a first launch opens the tutorial";
        auto ads = ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
        ASSERT_NE(ads, nullptr);
        _crossPromo = ads->CrossPromoStateChanged().Subscribe([this](Quillfern::Ads::CrossPromoState state) {
            if (state == Quillfern::Ads::CrossPromoState::shown) ++crossPromosShown;
        });
        ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
        ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(std::nullopt, placement);
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600));
        SettleTheMenu();
    }
    void SettleTheMenu() {
        for (int frame = 0; frame < 120; ++frame) {
            pump.Step(Frame);
            if (Sdk) Sdk->WaitIdle();
        }
    }
    int crossPromosShown = 0;

private:
    Quillfern::Core::Subscription _crossPromo;
};

TEST_F(MenuSceneAppTest, TheFirstMenuOfALaunchShowsTheCrossPromotionOnceItsPopupsEndAndNoLaterMenuDoes) {
    LeaveTheTutorialForTheMenu("game_screen");
    EXPECT_EQ(crossPromosShown, 1);
    NewGameFromTheMenu();
    BackToMenu();
    SettleTheMenu();
    EXPECT_EQ(crossPromosShown, 1) << "a second menu of the same launch showed it again";
}

TEST_F(MenuSceneAppTest, AMenuReachedFromTheTutorialShowsNoCrossPromotionAndLeavesNoneForLater) {
    LeaveTheTutorialForTheMenu("tutorial");
    EXPECT_EQ(crossPromosShown, 0);
    NewGameFromTheMenu();
    BackToMenu();
    SettleTheMenu();
    EXPECT_EQ(crossPromosShown, 0);
}

// A launch link kept through the tutorial opens its screen in the first menu instead of the
// cross-promotion, which is not tried later in the launch either.
TEST_F(MenuSceneAppTest, ALaunchLinkTakesThePlaceOfTheLaunchCrossPromotion) {
    Settings.Deeplink = "quillfernharrowdeck://bramble?event=2";
    LeaveTheTutorialForTheMenu("game_screen");
    EXPECT_EQ(crossPromosShown, 0);
    NewGameFromTheMenu();
    BackToMenu();
    SettleTheMenu();
    EXPECT_EQ(crossPromosShown, 0);
}

TEST_F(MenuSceneAppTest, ATabletBackToTheSettingsShowsTheMainMenuUnderTheOverlayThenTheMeHub) {
    UseProfile("tablet-landscape");
    Quillfern::Core::ScreenUtils::Reset();
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(static_cast<int>(ScreenType::Settings),
                                                                     "game_screen");
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600));
    auto* menu = MenuSceneContext::Current();
    auto* overlay = WhiteUI::Instance();
    ASSERT_NE(overlay, nullptr);
    // The frame after the scene was made the main menu opens under the opaque overlay.
    ASSERT_TRUE(pump.StepUntil([&] { return TopOf(menu->Windows()) == "main_screen"; }, 5));
    for (int frame = 0; frame < MenuSceneContext::SettingsReturnFrames - 1; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);
        EXPECT_TRUE(overlay->BlocksTouches()) << "the menu under the overlay took touches";
        EXPECT_EQ(TopOf(menu->MenuWindows()), "") << "the hub opened before the main menu settled";
        pump.Step(Frame);
    }
    ASSERT_TRUE(pump.StepUntil([&] { return TopOf(menu->MenuWindows()) == "me"; }, 5))
        << "the Me hub did not open over the main menu";
    EXPECT_EQ(TopOf(menu->Windows()), "main_screen");
    EXPECT_EQ(HarrowdeckSceneManager::DefaultScreenType, ScreenType::Main);
    EXPECT_EQ(ProjectContext::GetInstance<Utils::UI::IUiUtilsAdapter>()->StatusBarStyle(),
              Quillfern::Core::StatusBarStyle::Dark);
    pump.StepFor(0.8);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 0.0f);
    EXPECT_FALSE(overlay->BlocksTouches());
    Shoot("MenuMeHub-tablet-landscape-en");
}

// The settings screen opened from the main menu is reported once; a dialog over it is reported as an
// alert from where the player is, not as a screen.
TEST_F(MenuSceneAppTest, AScreenOpenedInTheMenuIsReportedAndADialogOverItAsAnAlert) {
    StartAtMenuPastTheTutorial();
    SettleTheMenu();
    auto* menu = MenuSceneContext::Current();
    ASSERT_NE(menu, nullptr);
    const auto count = [this](const std::string& name, const std::string& part) {
        Sdk->WaitIdle();
        int found = 0;
        for (const auto& [event, json] : Events())
            if (event == name && json.find(part) != std::string::npos) ++found;
        return found;
    };
    const int settingsShown = count("g_settings_display", "");
    ProjectContextHarrowdeck::Instance()->CurrentUIPlacement = "main_screen";
    menu->OpenSettings();
    SettleTheMenu();
    ASSERT_EQ(TopOf(menu->MenuWindows()), Menus::SettingsScreenVc::Screen);
    EXPECT_EQ(count("g_screen", "\"screen\":\"settings\""), 1);
    // In the new loop the settings display goes with the gameplay settings, not with this screen.
    EXPECT_EQ(count("g_settings_display", ""), settingsShown);

    menu->MenuWindows()->Open<Menus::DialogNoInternet, std::string>(std::string("settings"), true);
    SettleTheMenu();
    EXPECT_EQ(count("g_alert_display", "\"type\":\"no_internet_popup_dialog\""), 1);
    EXPECT_EQ(count("g_screen", "no_internet_popup_dialog"), 0) << "a dialog is no screen";
}

TEST_F(MenuSceneAppTest, AReturnFromThePauseReportsTheScreenOnTopAsShownFromTheBackground) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    const auto fromBackground = [this] {
        Sdk->WaitIdle();
        int count = 0;
        for (const auto& [name, json] : Events()) {
            if (name == "g_screen" && json.find("\"placement\":\"background\"") != std::string::npos &&
                json.find("\"screen\":\"main_screen\"") != std::string::npos)
                ++count;
        }
        return count;
    };
    pump.GetWorld().NotifyPause(true);
    pump.Step(Frame);
    EXPECT_EQ(fromBackground(), 0) << "going to the background reports nothing";
    pump.GetWorld().NotifyPause(false);
    pump.Step(Frame);
    EXPECT_EQ(fromBackground(), 1);
}

// The fixture's close-down leaves the scene before the native SDK goes: the
// menu's windows close and report the screen change to the native side,
// which answers (no "not installed" failure in their OnDestroy).
TEST_F(MenuSceneAppTest, LeavingTheMenuClosesItsWindowsWhileTheNativeSdkIsStillInstalled) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    Sdk->Recorder().ClearCalls();
    ::testing::internal::CaptureStderr();
    LeaveRunningScene();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_EQ(errors.find("not installed"), std::string::npos) << errors;
    bool reported = false;
    for (const auto& call : Sdk->Recorder().Calls()) reported = reported || call.Method == "SetAppScreen";
    EXPECT_TRUE(reported) << "the closing windows told the native side";
}

}  // namespace
}  // namespace Harrowdeck::App
