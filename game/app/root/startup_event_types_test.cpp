// The live-event types in the whole app: in the new loop, with their remote
// switches on, the quest and preparation wrappers build their controllers,
// the events wrapper registers both, and a quest event the stand-in server's
// event service configures becomes an instance of the quest type. Outside
// the new loop neither type is built.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "engine/net/network_reachability.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Events::HarrowdeckBramblerunWrapper;
using Adapters::Events::HarrowdeckEventPreparationWrapper;
using Adapters::Events::HarrowdeckEventsCoreWrapper;

class StartupEventTypesTest : public Testing::EventsServerApp {};

TEST_F(StartupEventTypesTest, InTheNewLoopBothTypesAreRegisteredAndAConfiguredQuestEventReachesItsInstance) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    events.SetEvents({QuestEvent(7)});
    StartAtMenuPastTheTutorial();
    auto core = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckEventsCoreWrapper>();
    auto bramble = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckBramblerunWrapper>();
    auto preparation = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckEventPreparationWrapper>();
    ASSERT_NE(core, nullptr);
    ASSERT_NE(bramble, nullptr);
    ASSERT_NE(preparation, nullptr);
    ASSERT_TRUE(RunUntilAnswered([&] { return core->IsInitialized(); }));

    ASSERT_TRUE(bramble->Enabled());
    ASSERT_TRUE(preparation->Enabled());
    const auto& quest = bramble->BramblerunController();
    const auto& prep = preparation->EventPreparationController();
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(prep, nullptr);
    // Registered: the framework initialised each type, which then reads its own switch.
    EXPECT_TRUE(quest->IsEnabled());
    EXPECT_TRUE(prep->IsEnabled());
    EXPECT_EQ(quest->CoreInitializationData().Packages, prep->CoreInitializationData().Packages);

    const auto configured = [&] {
        const auto ids = quest->GetCachedEvents();
        return std::find(ids.begin(), ids.end(), 7u) != ids.end();
    };
    EXPECT_TRUE(RunUntilAnswered(configured)) << "the configured quest event never became an instance";
    ASSERT_NE(quest->Processor.GetEvent(7), nullptr);
    EXPECT_EQ(quest->Processor.GetEvent(7)->MetaData()->AnalyticsId, "quest_7");
    EXPECT_TRUE(prep->GetCachedEvents().empty());
}

TEST_F(StartupEventTypesTest, OutsideTheNewLoopNeitherTypeIsBuilt) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    events.SetEvents({QuestEvent(7)});
    StartAtMenuPastTheTutorial();
    auto core = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckEventsCoreWrapper>();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(RunUntilAnswered([&] { return core->IsInitialized(); }));
    auto bramble = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckBramblerunWrapper>();
    auto preparation = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckEventPreparationWrapper>();
    ASSERT_NE(bramble, nullptr);
    ASSERT_NE(preparation, nullptr);
    EXPECT_FALSE(bramble->Enabled());
    EXPECT_EQ(bramble->BramblerunController(), nullptr);
    EXPECT_FALSE(preparation->Enabled());
    EXPECT_EQ(preparation->EventPreparationController(), nullptr);
}

}  // namespace
}  // namespace Harrowdeck::App
