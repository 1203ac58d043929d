// The windows that open over the table in the running app, driven by
// injected pointer events: each one becomes the app's current screen, which
// the native ads module is told of.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/scenes/testing/game_screen_app.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/session/core/application_focus_observer.h"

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

}  // namespace
}  // namespace Harrowdeck::App
