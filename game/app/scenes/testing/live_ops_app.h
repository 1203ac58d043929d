#pragma once
// App tests of a live-ops event: the running app against the stand-in
// server's live-ops service loaded from one of its fixture folders
// (devserver/fixtures/liveops/<name>), or with events a test sets on
// `liveops` itself before `StartServing`, the platform's folders in the
// test's folder, and the main menu reached once the event has started.
//
//   class MyTest : public Testing::LiveOpsApp {};
//   TEST_F(MyTest, X) { ServeFixture("map"); UseNewLoopScreen("phone-portrait"); ReachTheMenuWithTheEvent(); }

#include <string>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/liveops_service.h"
#include "engine/core/game_object.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/preference_store.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/adapters/liveops/live_ops_menu_banner.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/scenes/testing/table_app.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/ui/banner/live_ops_banner.h"
#include "sdk/liveops/ui/banner/live_ops_banner_views.h"

namespace Harrowdeck::App::Testing {

class LiveOpsApp : public TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The module keeps its packages under the platform's folders: here, the test's folder.
        UseTestFolderAppPaths(Folder);
        // The module keeps its current event in the shared preferences: start from this test's own, empty ones.
        Engine::PreferenceStore::UseFile((Folder / "data" / Engine::PreferenceStore::FileName).string());
    }
    void TearDown() override {
        TableApp::TearDown();
        // Nothing of this test's event is left for the next test.
        Engine::PreferenceStore().DeleteAll();
        server.Stop();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        UseDefaultAppPaths();
    }

    // Serves the events of devserver/fixtures/liveops/<name> and points the app at the server.
    void ServeFixture(const std::string& name) {
        std::string error;
        ASSERT_GT(liveops.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/liveops/" + name, error), 0)
            << error;
        StartServing();
    }
    // Starts the server on the events `liveops` holds and points the app at it.
    void StartServing() {
        ASSERT_TRUE(server.Start());
        ServicesUrl = server.BaseUrl();
    }

    static std::shared_ptr<::LiveOps::LiveOpsController> Controller() {
        return Quillfern::Core::ProjectContext::GetInstance<::LiveOps::LiveOpsController>();
    }
    static std::shared_ptr<Quillfern::UI::WindowsManager> LiveOpsWindows() {
        const auto adapter =
            Quillfern::Core::ProjectContext::GetInstance<Adapters::LiveOps::HarrowdeckLiveOpsUiAdapter>();
        return adapter ? adapter->LiveOpsWindowsManager() : nullptr;
    }

    // The main menu once the event has started with every package in, the menu loaded again so
    // that its carousel meets the running event.
    void ReachTheMenuWithTheEvent() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
        ASSERT_TRUE(RunUntilAnswered([] {
            const auto controller = Controller();
            const auto& event = controller ? controller->CurrentEvent() : nullptr;
            return event && event->State() == ::LiveOps::LiveOpsEventState::Started && event->CanShowFullUi();
        })) << "the served event did not start with all its packages: "
            << EventState();
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "the main menu did not come back";
        pump.StepFor(1.0);
    }

    // What the module has of the current event, for failure messages.
    static std::string EventState() {
        const auto controller = Controller();
        if (!controller) return "no live-ops module";
        const auto& event = controller->CurrentEvent();
        std::string seen = event ? "event " + std::to_string(event->Id()) + " state " +
                                       std::to_string(static_cast<int>(event->State()))
                                 : std::string("no event");
        seen += ", initialization " + std::to_string(static_cast<int>(controller->Initialization()));
        if (event && event->PackagesValidation) {
            const auto& v = *event->PackagesValidation;
            seen += ", downloaded " + std::to_string(v.IsPackageDownloadedResources) +
                    std::to_string(v.IsPackageDownloadedLocalization) + std::to_string(v.IsPackageDownloadedLevels) +
                    ", valid " + std::to_string(v.IsPackageValidBanner) + std::to_string(v.IsPackageValidResources) +
                    std::to_string(v.IsPackageValidLocalization) + std::to_string(v.IsPackageValidLevels);
        }
        return seen;
    }

    static std::shared_ptr<::LiveOps::LiveOpsBanner> Banner() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->LiveOpsBanner() ? menu->LiveOpsBanner()->Banner() : nullptr;
    }
    // Waits for the event's banner in the carousel, the strip settled.
    void WaitForTheBanner() {
        ASSERT_TRUE(pump.StepUntil(
            [] {
                const auto banner = Banner();
                return banner && banner->IsBannerActive() && banner->BannerView() &&
                       banner->BannerView()->GetGameObject().ActiveInHierarchy();
            },
            300))
            << "no live-ops banner on the main menu";
        // The strip's show animations and its scroll to the priority banner.
        pump.StepFor(4.0);
    }
    // Waits for the event's banner in the carousel and taps its play button.
    void TapTheBanner() {
        ASSERT_NO_FATAL_FAILURE(WaitForTheBanner());
        auto* button = Engine::FindDescendant(Banner()->BannerView()->GetTransform(), "Button");
        ASSERT_NE(button, nullptr);
        TapUi(static_cast<Engine::UI::RectTransform&>(*button));
    }

    // The live-ops windows' top window as a `Screen` once it is shown and takes input.
    template <typename Screen>
    Screen* WaitForScreen() {
        Screen* screen = nullptr;
        pump.StepUntil(
            [&] {
                const auto windows = LiveOpsWindows();
                screen = windows ? dynamic_cast<Screen*>(windows->GetTop()) : nullptr;
                return screen && screen->IsShown() && screen->IsSubscribed();
            },
            300);
        if (!(screen && screen->IsShown() && screen->IsSubscribed())) {
            const auto windows = LiveOpsWindows();
            auto* top = windows ? windows->GetTop() : nullptr;
            ADD_FAILURE() << "live-ops top: " << (top ? typeid(*top).name() : "none")
                          << (top ? (top->IsShown() ? " shown" : " hidden") : "")
                          << (top ? (top->IsSubscribed() ? " subscribed" : " unsubscribed") : "");
            return nullptr;
        }
        return screen;
    }

    // The game scene with a live-ops game of `level` dealt.
    bool WaitForLiveOpsGame(int level) {
        return pump.StepUntil(
            [&] {
                if (Sdk) Sdk->WaitIdle();
                auto* scene = GameSceneContext::Current();
                auto* game = scene ? scene->Game() : nullptr;
                return game && game->Mode() == Core::GameMode::LiveOps && game->LevelNumber() == level;
            },
            600);
    }

    DevServer::Server server;
    DevServer::LiveOpsService liveops{server};
};

}  // namespace Harrowdeck::App::Testing
