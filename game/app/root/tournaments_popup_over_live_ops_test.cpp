// The started app with a running tournament and a running live-ops map event
// (devserver/fixtures/liveops/map) on the stand-in server: a tournaments
// popup asked for over the main menu waits while a live-ops window that is
// not one of the screens a popup may cover shows above it, and may show
// once that window has closed.

#include <gtest/gtest.h>

#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/testing/tournament_bundle.h"
#include "game/app/root/testing/winter_cup.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/live_ops_app.h"
#include "sdk/core/project_context.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"

namespace Harrowdeck::App {
namespace {

class TournamentsPopupOverLiveOpsTest : public Testing::LiveOpsApp {
protected:
    static std::shared_ptr<Adapters::Tournaments::TournamentsWrapper> Wrapper() {
        return Quillfern::Core::ProjectContext::GetInstance<Adapters::Tournaments::TournamentsWrapper>();
    }
    // The shown top window of the live-ops windows, or none.
    static const Quillfern::UI::AbstractWindowViewController* LiveOpsShownTop() {
        const auto windows = LiveOpsWindows();
        auto* top = windows ? dynamic_cast<Quillfern::UI::AbstractWindowViewController*>(windows->GetTop()) : nullptr;
        return top && top->IsShown() ? top : nullptr;
    }

    // The main menu is the menu scene's shown top window (it takes no input under a live-ops window).
    static bool MainMenuShownUnderneath() {
        auto* menu = MenuSceneContext::Current();
        auto* windows = menu ? menu->Windows() : nullptr;
        auto* top = windows ? dynamic_cast<Menus::MainScreenViewController*>(windows->GetTop()) : nullptr;
        return top && top->IsShown();
    }

    DevServer::TournamentsService tournaments{server};
    DevServer::VexaService vexa{server};
};

TEST_F(TournamentsPopupOverLiveOpsTest, APopupRequestWaitsWhileTheLiveOpsMapCoversTheMainMenu) {
    Testing::ServeTournamentBundle(vexa, Testing::WinterCupBundle);
    tournaments.SetTournament(Testing::WinterCup("tournament-winter-1", 0));
    ServeFixture("map");
    UseNewLoopScreen("phone-portrait");
    pump.Step(Frame);
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEvent());
    ASSERT_TRUE(RunUntilAnswered([] {
        const auto wrapper = Wrapper();
        return wrapper && wrapper->IsInited() && wrapper->HasActiveAndVisibleTournament();
    })) << "no running tournament";
    Controller()->CommonProgress->CompleteTutorial(::LiveOps::LiveOpsEventType::map);

    ASSERT_TRUE(Controller()->OpenLiveOpsFromBanner());
    auto* map = WaitForScreen<::LiveOps::LiveOpsMapScreenVc>();
    ASSERT_NE(map, nullptr) << "the map did not open";
    ASSERT_TRUE(MainMenuShownUnderneath()) << "the main menu stays the menu's top window under the map";
    // The first picture after the canvases attach can show an earlier layout.
    Shoot("TournamentsPopupWaitsOverLiveOpsMap");
    pump.StepFor(0.1);
    Shoot("TournamentsPopupWaitsOverLiveOpsMap");
    auto wrapper = Wrapper();
    wrapper->ShowPendingPopUp();
    EXPECT_TRUE(wrapper->NeedShowPopup()) << "the request went through over the live-ops map";

    // The back key closes the map; the next request may show on the main menu.
    PressBackKey();
    ASSERT_TRUE(pump.StepUntil([] { return LiveOpsShownTop() == nullptr; }, 300)) << "the map did not close";
    pump.StepFor(0.5);
    wrapper->ShowPendingPopUp();
    EXPECT_FALSE(wrapper->NeedShowPopup()) << "the request still waits over the bare main menu";
}

}  // namespace
}  // namespace Harrowdeck::App
