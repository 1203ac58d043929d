// The live-ops module beside the main menu's own popups, in the running app
// against the stand-in server's postcard event: an event the player has won
// offers its finish popup on the main menu, and while that popup is open the
// menu neither runs its forced popups nor lets a cross-promotion open over it.

#include <gtest/gtest.h>

#include <string>

#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/live_ops_app.h"
#include "game/menus/main/forced_popups.h"
#include "nativesdk/native_sdk.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

class MenuLiveOpsPopupsApp : public Testing::LiveOpsApp {
protected:
    // The postcard event running, its tutorial seen, the main menu on a phone.
    void Begin() {
        ASSERT_NO_FATAL_FAILURE(ServeFixture("postcard"));
        UseNewLoopScreen("phone-portrait");
        pump.Step(Frame);
        ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEvent());
        Controller()->CommonProgress->CompleteTutorial(::LiveOps::LiveOpsEventType::postcard);
    }
    std::size_t CrossPromoShows() const {
        if (Sdk) Sdk->WaitIdle();
        return Sdk ? Sdk->Recorder()
                         .CallsTo("com.quillfern.crosspromo.engine.CrossPromoPlugin", "CrossPromoShow")
                         .size()
                   : 0;
    }
};

TEST_F(MenuLiveOpsPopupsApp, AWonEventOffersItsFinishPopupOnTheMainMenuAndHoldsTheCrossPromotionWhileItIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    // Every level of the event won, as the game reports its wins.
    const auto* levels = Controller()->CurrentEvent()->GetAllLevels();
    ASSERT_NE(levels, nullptr);
    std::vector<std::string> ids;
    for (const auto& level : *levels) ids.push_back(level.LevelId);
    for (const auto& id : ids) Controller()->OnLevelFinish(id, 1.0f, 60, {}, 0);
    ASSERT_EQ(Controller()->CurrentEvent()->State(), ::LiveOps::LiveOpsEventState::Won) << EventState();

    // The menu comes again: its popups offer the event's end.
    HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600));
    ASSERT_TRUE(pump.StepUntil(
        [] {
            const auto windows = LiveOpsWindows();
            return windows && dynamic_cast<::LiveOps::EventFinishedPopUpVc*>(windows->GetTop()) != nullptr;
        },
        900))
        << "the main menu offered no finish popup of the won event";
    pump.StepFor(1.0);
    Shoot("LiveOpsFinishPopupOnTheMenu");

    // While the module's popup is open over the main menu, no cross-promotion opens over it.
    auto* menu = MenuSceneContext::Current();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(MainMenu(), nullptr) << "the main menu is not the menu's window under the popup";
    ASSERT_NE(MainMenu()->ForcedPopups(), nullptr);
    EXPECT_FALSE(MainMenu()->ForcedPopups()->CanShowPopups()) << "the menu's popups would open over the popup";
    const auto before = CrossPromoShows();
    for (int attempt = 0; attempt < 2; ++attempt) menu->TryShowCrossPromo();
    EXPECT_EQ(CrossPromoShows(), before) << "a cross-promotion opened over the live-ops popup";

    // Once the module's windows are closed, it may.
    LiveOpsWindows()->CloseAll();
    pump.StepFor(1.0);
    for (int attempt = 0; attempt < 2; ++attempt) menu->TryShowCrossPromo();
    EXPECT_GT(CrossPromoShows(), before) << "no cross-promotion once the live-ops popup was closed";
}

}  // namespace
}  // namespace Harrowdeck::App
