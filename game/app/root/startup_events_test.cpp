// The live-event framework in the whole app: started over the stand-in
// server's event service once the remote config can be read, it asks that
// service, and a game won from the main menu reaches the game's levels adapter.
// The awards manager, started before it, follows the menu scene's windows.

#include <gtest/gtest.h>

#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "engine/net/network_reachability.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "sdk/core/project_context.h"
#include "sdk/events/core/controller/events_controller.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Events::HarrowdeckEventsCoreWrapper;

class StartupEventsTest : public Testing::EventsServerApp {
protected:
    void SetUp() override {
        EventsServerApp::SetUp();
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    }
};

TEST_F(StartupEventsTest, TheFrameworkStartsOverTheEventServiceAndAWonGameReachesTheLevelsAdapter) {
    StartAtMenuPastTheTutorial();
    auto wrapper = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckEventsCoreWrapper>();
    ASSERT_NE(wrapper, nullptr);
    // It starts once the remote config can be read.
    ASSERT_TRUE(RunUntilAnswered([&] { return wrapper->IsInitialized(); }));
    EXPECT_TRUE(HarrowdeckEventsCoreWrapper::IsEnabled());
    EXPECT_NE(wrapper->PublicApi(), nullptr);
    // No play request yet: no event screen to open.
    EXPECT_FALSE(wrapper->OpenEventScreen("main_screen"));

    // The framework asks the stand-in's event service (its CDN list first), and the awards module,
    // started before it, asks the awards service for its catalogue.
    const auto asked = [&](const std::string& prefix) {
        for (const auto& request : server.Requests())
            if (request.Path.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(RunUntilAnswered([&] { return asked("/events/api/v2/"); })) << "nothing asked of the event service";
    EXPECT_TRUE(RunUntilAnswered([&] { return asked("/awards/api/v1/"); })) << "nothing asked of the awards service";

    auto* levels = wrapper->AdapterLevels();
    ASSERT_NE(levels, nullptr);
    const auto before = levels->CompletedLevelsCount();
    std::vector<std::uint32_t> heard;
    auto token = levels->CompletedLevelsCountChanged().Subscribe([&](std::uint32_t count) { heard.push_back(count); });

    // The awards manager follows the menu scene's windows manager, and none in the game scene.
    auto awards = Quillfern::Core::ProjectContext::GetInstance<Adapters::Awards::HarrowdeckAwardsManager>();
    ASSERT_NE(awards, nullptr);
    EXPECT_TRUE(awards->IsInitialized());
    ASSERT_NE(MenuSceneContext::Current(), nullptr);
    EXPECT_EQ(awards->Windows(), MenuSceneContext::Current()->Windows());

    NewGameFromTheMenu();
    EXPECT_EQ(awards->Windows(), nullptr);
    SolveTable();
    EXPECT_EQ(levels->CompletedLevelsCount(), before + 1);
    EXPECT_EQ(heard, std::vector<std::uint32_t>{before + 1});
}

}  // namespace
}  // namespace Harrowdeck::App
