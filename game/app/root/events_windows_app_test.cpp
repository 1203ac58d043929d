// The live-event framework's windows in the running app, over the stand-in
// server's event service: the quest's windows open in a windows manager of
// their own above the menu's, with the framework's, the common popups' and
// the quest's templates all read; the framework's banner host is the one the
// main menu's carousel fills its live-event slots through; a configured quest
// event's screen opens there on a phone, a sideways tablet and a phone in German.

#include <gtest/gtest.h>

#include <string>

#include "devserver/lib/event_service.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/root/testing/quest_screen.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/carousel/events_banners.h"
#include "sdk/core/project_context.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"
#include "sdk/events/ui/banner/client_events_banners_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Events::HarrowdeckBramblerunWrapper;
using Adapters::Events::HarrowdeckEventsCoreWrapper;
using Quillfern::Core::ProjectContext;
namespace BR = Quillfern::Events::Bramblerun;

constexpr std::uint32_t QuestId = 1;

class EventsWindowsApp : public Testing::EventsServerApp, public ::testing::WithParamInterface<const char*> {
protected:
    // The app at its main menu in the new loop, the framework started and the quest event configured.
    void ReachTheMenuWithTheQuest(const std::string& device) {
        // The stand-in's own quest fixture: its screen opens only with the resources package it serves.
        std::string error;
        ASSERT_EQ(events.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events", error), 1) << error;
        const auto [profile, language] = Testing::DeviceAndLanguage(device);
        UseNewLoopScreen(profile, language);
        StartAtMenuPastTheTutorial();
        auto core = ProjectContext::GetInstance<HarrowdeckEventsCoreWrapper>();
        ASSERT_NE(core, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return core->IsInitialized(); })) << "the framework did not start";
        auto bramble = ProjectContext::GetInstance<HarrowdeckBramblerunWrapper>();
        ASSERT_NE(bramble, nullptr);
        quest = bramble->BramblerunController();
        ASSERT_NE(quest, nullptr) << "the quest type is off";
        ASSERT_TRUE(RunUntilAnswered([&] {
            const auto event = quest->Processor.GetEvent(QuestId);
            return event && event->IsCanShowFullUi();
        })) << "the served quest event never became an instance with its packages";
        // The menu comes again so that its carousel meets the started framework.
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() && MainMenu() != nullptr; }, 600))
            << "the main menu did not come back";
        pump.StepFor(1.0);
        ASSERT_NO_FATAL_FAILURE(ContinuePastTheQuestWelcome());
    }

    [[nodiscard]] Quillfern::UI::WindowsManager* EventsWindows() const {
        return dynamic_cast<Quillfern::UI::WindowsManager*>(quest->Ui.GetWindowsManager());
    }

    std::shared_ptr<BR::BramblerunController> quest;
};

TEST_P(EventsWindowsApp, TheQuestOpensItsScreenInTheFrameworksOwnWindowsAboveTheMenu) {
    const std::string device = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheQuest(device));
    auto* windows = EventsWindows();
    ASSERT_NE(windows, nullptr) << "the quest's windows have no manager";
    EXPECT_TRUE(windows->IsInitialized());
    auto* menu = MenuSceneContext::Current();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(static_cast<Quillfern::UI::IWindowsManager*>(windows), menu->Windows())
        << "the framework's windows are the menu scene's: they would go with the scene";

    const auto event = quest->Processor.GetEvent(QuestId);
    ASSERT_TRUE(quest->Ui.OpenEventScreenInternal(event, BR::SubControllerUi::PlacementBanner));
    auto* screen = Testing::QuestScreenPastItsTutorial(pump, [windows] { return windows; });
    ASSERT_NE(screen, nullptr) << "the quest's screen did not open";
    pump.StepFor(1.0);
    ASSERT_EQ(dynamic_cast<BR::BramblerunEventScreenVc*>(windows->GetTop()), screen);
    EXPECT_TRUE(screen->GetGameObject().ActiveInHierarchy());
    Shoot("EventsQuestScreen-" + device);

    // The header and the play button stand inside the frame (a template kept on
    // a shelf of another size came out with both pushed off the screen).
    for (const char* part : {"Header", "PlayButton"}) {
        SCOPED_TRACE(part);
        auto* object = Engine::FindPartObject(*screen, part);
        ASSERT_NE(object, nullptr);
        const auto k = static_cast<Engine::UI::RectTransform&>(object->GetTransform()).GetWorldCorners();
        EXPECT_GE(k[0].y, -0.5f);
        EXPECT_LE(k[2].y, static_cast<float>(Engine::Screen::Height()) + 0.5f);
    }

    // The screen covers the whole frame, the menu beneath it unseen.
    auto& rect = static_cast<Engine::UI::RectTransform&>(screen->GetTransform());
    const auto c = rect.GetWorldCorners();
    EXPECT_LE(c[0].x, 0.5f);
    EXPECT_LE(c[0].y, 0.5f);
    EXPECT_GE(c[2].x, static_cast<float>(Engine::Screen::Width()) - 0.5f);
    EXPECT_GE(c[2].y, static_cast<float>(Engine::Screen::Height()) - 0.5f);
}

TEST_P(EventsWindowsApp, TheCarouselFillsItsLiveEventSlotsThroughTheFrameworksBannerHost) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheQuest(GetParam()));
    auto host = MenuSceneContext::AppServices().EventsBanners.Get();
    ASSERT_NE(host, nullptr) << "no banner host handed to the menu scene for the carousel";
    auto* client = dynamic_cast<Quillfern::Events::Core::ClientEventsBannersController*>(host.get());
    ASSERT_NE(client, nullptr);
    // The main menu's carousel took the host and showed it with the menu.
    auto* menu = MenuSceneContext::Current();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Windows(), nullptr);
    const auto adapters = menu->Windows()->GetGameObject().GetComponentsInChildren<Menus::EventsBannersAdapter>(
        Engine::IncludeInactive::Yes);
    ASSERT_FALSE(adapters.empty()) << "no carousel in the main menu";
    EXPECT_TRUE(adapters.front()->HasHost());
    EXPECT_TRUE(client->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Devices, EventsWindowsApp,
                         ::testing::Values("phone-portrait", "tablet-landscape", "phone-portrait.de"));

}  // namespace
}  // namespace Harrowdeck::App
