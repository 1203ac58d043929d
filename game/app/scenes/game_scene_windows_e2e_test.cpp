// The windows that open over the table in the running app, driven by
// injected pointer events: each one becomes the app's current screen, which
// the native ads module is told of.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/table/controller/game_controller.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::App {
namespace {

using GameScreen::GameScreenVc;
using Testing::GameScreenApp;
using Testing::Service;

class GameSceneWindowsApp : public GameScreenApp {
protected:
    // The screen ids the native ads module was given, in order.
    std::vector<std::string> ReportedScreens() {
        Sdk->WaitIdle();
        std::vector<std::string> ids;
        for (const auto& call : Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "SetAppScreen"))
            ids.push_back(call.Args.empty() ? "" : call.Args.back());
        return ids;
    }
    // How often the native ads module was asked to show and to hide the bottom banner.
    std::pair<std::size_t, std::size_t> BannerCalls() {
        Sdk->WaitIdle();
        return {Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "ShowBanner").size(),
                Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "HideBanner").size()};
    }
    static Quillfern::Core::StatusBarStyle StatusBar() {
        return Service<Utils::UI::IUiUtilsAdapter>()->StatusBarStyle();
    }
    bool TableDrawn() const { return Scene()->GameController()->GetGameObject().ActiveInHierarchy(); }
    void OpenSettingsOverARunningGame() {
        OpenIn(Core::GameMode::Random);
        ASSERT_TRUE(pump.StepUntil([&] { return Scene()->Running(); }, 120));
        Settle();
        Sdk->Recorder().ClearCalls();
        TapPart(GameScreen::GameScreenTemplates::SettingsButton);
        pump.StepFor(0.6);
        ASSERT_NE(Top<Menus::SettingsScreenVc>(), nullptr);
    }
};

TEST_F(GameSceneWindowsApp, AWindowOpenedOverTheTableBecomesTheCurrentScreen) {
    OpenIn(Core::GameMode::Random);
    auto windows = Service<Session::IWindowsInfoProvider>();
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->CurrentScreenId(), GameScreenVc::ScreenIdDefault) << "the game screen opened first";
    Sdk->Recorder().ClearCalls();

    TapPart(GameScreen::GameScreenTemplates::SettingsButton);
    pump.StepFor(0.6);
    ASSERT_NE(Top<Menus::SettingsScreenVc>(), nullptr);
    EXPECT_EQ(windows->CurrentScreenId(), Menus::SettingsScreenVc::Screen);
    EXPECT_EQ(ReportedScreens(), std::vector<std::string>{Menus::SettingsScreenVc::Screen});
}

// Each event of that name the native analytics module was given, as its parameters' text.
std::vector<std::string> EventsNamed(const std::vector<std::pair<std::string, std::string>>& events,
                                     const std::string& name) {
    std::vector<std::string> found;
    for (const auto& [event, json] : events)
        if (event == name) found.push_back(json);
    return found;
}

TEST_F(GameSceneWindowsApp, AScreenOpenedOverTheTableIsReportedFromThePlacementAndCounted) {
    OpenIn(Core::GameMode::Random);
    auto openings = Service<Session::ScreenOpenedCountProvider>();
    ASSERT_NE(openings, nullptr);
    const int before = openings->GetOpeningsNumberForScreen(Menus::SettingsScreenVc::Screen);
    Sdk->WaitIdle();
    const auto settingsShownBefore = EventsNamed(Events(), "g_settings_display").size();
    ProjectContextHarrowdeck::Instance()->CurrentUIPlacement = "game_screen";

    TapPart(GameScreen::GameScreenTemplates::SettingsButton);
    pump.StepFor(0.6);
    ASSERT_NE(Top<Menus::SettingsScreenVc>(), nullptr);
    Sdk->WaitIdle();
    const auto events = Events();
    const auto shown = EventsNamed(events, "g_screen");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& json) {
                                return json.find("\"screen\":\"settings\"") != std::string::npos &&
                                       json.find("\"placement\":\"game_screen\"") != std::string::npos;
                            }),
              1);
    // In the new loop the settings display goes with the gameplay settings, not with this screen.
    EXPECT_EQ(EventsNamed(events, "g_settings_display").size(), settingsShownBefore);
    EXPECT_EQ(openings->GetOpeningsNumberForScreen(Menus::SettingsScreenVc::Screen), before + 1);
}

TEST_F(GameSceneWindowsApp, AReturnFromThePauseReportsTheScreenOnTopAsShownFromTheBackground) {
    OpenIn(Core::GameMode::Random);
    ASSERT_TRUE(pump.StepUntil([&] { return Scene()->Running(); }, 120));
    const auto fromBackground = [this] {
        Sdk->WaitIdle();
        const auto shown = EventsNamed(Events(), "g_screen");
        return std::count_if(shown.begin(), shown.end(), [](const std::string& json) {
            return json.find("\"placement\":\"background\"") != std::string::npos &&
                   json.find("\"screen\":\"game_screen\"") != std::string::npos;
        });
    };
    pump.GetWorld().NotifyPause(true);
    pump.Step(Frame);
    EXPECT_EQ(fromBackground(), 0) << "going to the background reports nothing";
    pump.GetWorld().NotifyPause(false);
    pump.Step(Frame);
    EXPECT_EQ(fromBackground(), 1);
}

// On a phone the settings cover the whole table: it is not drawn under them, the status bar turns
// dark and the bottom banner goes; the back key brings all three back.
TEST_F(GameSceneWindowsApp, OnAPhoneTheSettingsHideTheTableAndTheBannerUntilTheBackKey) {
    OpenSettingsOverARunningGame();
    EXPECT_FALSE(TableDrawn());
    EXPECT_EQ(StatusBar(), Quillfern::Core::StatusBarStyle::Dark);
    EXPECT_EQ(BannerCalls(), std::make_pair(std::size_t{0}, std::size_t{1}));

    GameSceneUi::Current()->Windows()->BackKey();
    pump.StepFor(0.6);
    ASSERT_TRUE(GameSceneUi::Current()->GameScreenOnTop());
    EXPECT_TRUE(TableDrawn());
    EXPECT_EQ(StatusBar(), Quillfern::Core::StatusBarStyle::Light);
    EXPECT_EQ(BannerCalls(), std::make_pair(std::size_t{1}, std::size_t{1}));
}

// On a tablet the settings are a popup beside the table: it stays drawn and the status bar light.
TEST_F(GameSceneWindowsApp, OnATabletTheTableStaysDrawnUnderTheSettings) {
    UseProfile("tablet-landscape");
    Quillfern::Core::ScreenUtils::Reset();
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    OpenSettingsOverARunningGame();
    EXPECT_TRUE(TableDrawn());
    EXPECT_EQ(StatusBar(), Quillfern::Core::StatusBarStyle::Light);
}

}  // namespace
}  // namespace Harrowdeck::App
