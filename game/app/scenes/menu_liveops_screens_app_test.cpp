// The live-ops event screens opened in the running app from the main menu's
// event banner, against the stand-in server's map and postcard events
// (devserver/fixtures/liveops/map, /postcard): the banner opens the screen
// of the event's kind on a phone and a sideways tablet, its back button
// leads home, and a level started from it opens the table on that level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/testing/live_ops_app.h"
#include "game/app/scenes/testing/look_checks.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"
#include "sdk/liveops/ui/map/map_controller.h"
#include "sdk/liveops/ui/map/map_level.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/ui/standard/find_part.h"

namespace Harrowdeck::App {
namespace {

using ::LiveOps::LiveOpsEventType;
using ::LiveOps::LiveOpsMapScreenVc;
using ::LiveOps::Postcard::PostcardScreenVc;
using State = ::LiveOps::Map::MapLevelStateType;

Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}
bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class LiveOpsScreensApp : public Testing::LiveOpsApp {
protected:
    // The event of fixture `name` running, its tutorial seen, the main menu on `device`'s screen.
    void Begin(const std::string& name, LiveOpsEventType kind, const std::string& device) {
        ServeFixture(name);
        UseNewLoopScreen(device);
        // The window's new size reaches the engine with the next frame: the app starts on the device's screen.
        pump.Step(Frame);
        ReachTheMenuWithTheEvent();
        Controller()->CommonProgress->CompleteTutorial(kind);
    }
    // "<name>.png" of what the app draws. The first picture taken once the canvases are attached to the
    // frame renderer can still show an earlier layout, so it is taken again a few frames later.
    void ShootScreen(const std::string& name) {
        Shoot(name);
        pump.StepFor(0.1);
        Shoot(name);
    }
    // Leaves the table as its back button does and waits for the menu scene.
    void BackToMenuFromTheTable() {
        Quillfern::Core::ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(std::nullopt, "game_screen");
        ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600))
            << "the menu did not come back";
    }
    // The screen's back button inside the safe area; a tap on it brings the main menu back.
    template <typename Screen>
    void BackHome(Screen& screen) {
        auto* back = Quillfern::UI::FindRect(screen, "BackButton");
        ASSERT_NE(back, nullptr);
        const auto c = back->GetWorldCorners();
        // The safe area the app's screens fit themselves to.
        const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
        EXPECT_GE(c[0].x, safe.x);
        EXPECT_LE(c[1].y, safe.y + safe.height);
        TapUi(*back);
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "back did not lead to the main menu";
        EXPECT_FALSE(screen.IsShown());
    }
};

class MapScreenApp : public LiveOpsScreensApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapScreenApp, TheBannerOpensTheMapWithLevelOneCurrentAndBackLeadsHome) {
    const std::string device = GetParam();
    Begin("map", LiveOpsEventType::map, device);
    TapTheBanner();
    auto* screen = WaitForScreen<LiveOpsMapScreenVc>();
    ASSERT_NE(screen, nullptr) << "the banner did not open the map";
    pump.StepFor(1.0);
    auto* map = screen->MapControllerPart();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->LevelsCount(), 6);
    EXPECT_EQ(map->GetLevel(0)->State(), State::Current);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(map->GetLevel(i)->State(), State::Locked) << i;
    ShootScreen("LiveOpsMapScreen-" + device);
    // Left of the number on the orange current level, the grey locked disc of level 2.
    EXPECT_TRUE(
        Near(Pixel({Centre(map->GetLevel(0)->RT()).x - 18, Centre(map->GetLevel(0)->RT()).y}), {245, 130, 40, 255}));
    EXPECT_TRUE(
        Near(Pixel({Centre(map->GetLevel(1)->RT()).x - 12, Centre(map->GetLevel(1)->RT()).y}), {150, 160, 170, 255}));
    BackHome(*screen);
}

TEST_P(MapScreenApp, TheBackKeyClosesTheMapAloneAndTheMainMenuStays) {
    Begin("map", LiveOpsEventType::map, GetParam());
    TapTheBanner();
    auto* screen = WaitForScreen<LiveOpsMapScreenVc>();
    ASSERT_NE(screen, nullptr) << "the banner did not open the map";
    pump.StepFor(1.0);
    Sdk->Recorder().ClearCalls();
    // One press goes back in the map's windows only: the menu under it
    // neither goes back nor sends the app to the background.
    PressBackKey();
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "the back key left the map open";
    EXPECT_FALSE(screen->IsShown());
    pump.StepFor(0.5);
    Sdk->WaitIdle();
    EXPECT_TRUE(Sdk->Recorder().CallsTo("android.app.Activity", "moveTaskToBack").empty())
        << "the same press also sent the app away from the main menu";
    EXPECT_NE(MainMenu(), nullptr);
    // With the map closed, the key is the main menu's again.
    PressBackKey();
    pump.StepFor(0.5);
    Sdk->WaitIdle();
    EXPECT_FALSE(Sdk->Recorder().CallsTo("android.app.Activity", "moveTaskToBack").empty());
}

TEST_P(MapScreenApp, ATapOnTheCurrentLevelPlaysItAndTheTableLeadsBackToTheMap) {
    Begin("map", LiveOpsEventType::map, GetParam());
    TapTheBanner();
    auto* screen = WaitForScreen<LiveOpsMapScreenVc>();
    ASSERT_NE(screen, nullptr) << "the banner did not open the map";
    pump.StepFor(1.0);
    // A locked level takes no tap.
    TapUi(screen->MapControllerPart()->GetLevel(1)->RT());
    pump.StepFor(0.5);
    EXPECT_EQ(GameSceneContext::Current(), nullptr);
    TapUi(screen->MapControllerPart()->GetLevel(0)->RT());
    ASSERT_TRUE(WaitForLiveOpsGame(101)) << "the tapped level's game did not open";
    ASSERT_TRUE(ProjectContextHarrowdeck::Instance()->LiveOpsData);
    EXPECT_EQ(ProjectContextHarrowdeck::Instance()->LiveOpsData->LevelId, "101");
    Settle();
    // Leaving the table comes back to the event's map.
    BackToMenuFromTheTable();
    EXPECT_NE(WaitForScreen<LiveOpsMapScreenVc>(), nullptr) << "the table did not lead back to the map";
    // The popups the screen opens are still to be had after the scene loads.
    EXPECT_NE(LiveOpsWindows()->GetController<::LiveOps::EventRewardPopUpVc>(), nullptr);
    EXPECT_NE(LiveOpsWindows()->GetController<::LiveOps::LiveOpsEventTutorialPopUpVc>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, MapScreenApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

class PostcardScreenApp : public LiveOpsScreensApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(PostcardScreenApp, TheBannerOpensThePostcardsAndBackLeadsHome) {
    const std::string device = GetParam();
    Begin("postcard", LiveOpsEventType::postcard, device);
    TapTheBanner();
    auto* screen = WaitForScreen<PostcardScreenVc>();
    ASSERT_NE(screen, nullptr) << "the banner did not open the postcards";
    pump.StepFor(1.0);
    ASSERT_NE(screen->SelectedLevelView(), nullptr);
    ShootScreen("LiveOpsPostcardScreen-" + device);
    // The green play button, drawn near its left edge beside its label.
    const auto play = Quillfern::UI::FindRect(*screen, "PlayButton")->GetWorldCorners();
    const auto at = Pixel({play[0].x + 6, (play[0].y + play[1].y) / 2});
    EXPECT_TRUE(Near(at, {64, 164, 92, 255}, 30)) << int(at.r) << " " << int(at.g) << " " << int(at.b);
    BackHome(*screen);
}

TEST_P(PostcardScreenApp, ThePlayButtonPlaysTheSelectedLevelAndTheTableLeadsBackToThePostcards) {
    Begin("postcard", LiveOpsEventType::postcard, GetParam());
    TapTheBanner();
    auto* screen = WaitForScreen<PostcardScreenVc>();
    ASSERT_NE(screen, nullptr) << "the banner did not open the postcards";
    pump.StepFor(1.0);
    TapUi(*Quillfern::UI::FindRect(*screen, "PlayButton"));
    ASSERT_TRUE(WaitForLiveOpsGame(111)) << "the selected level's game did not open";
    ASSERT_TRUE(ProjectContextHarrowdeck::Instance()->LiveOpsData);
    EXPECT_EQ(ProjectContextHarrowdeck::Instance()->LiveOpsData->LevelId, "111");
    Settle();
    BackToMenuFromTheTable();
    EXPECT_NE(WaitForScreen<PostcardScreenVc>(), nullptr) << "the table did not lead back to the postcards";
}

INSTANTIATE_TEST_SUITE_P(Devices, PostcardScreenApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

}  // namespace
}  // namespace Harrowdeck::App
