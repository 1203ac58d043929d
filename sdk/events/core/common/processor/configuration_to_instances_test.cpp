// The framework end to end, from the configuration the event service sends
// to the live instances of the event types: the events controller with its
// events processor, session processor and public API, and two event types
// built on the common events processor.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/events/core/common/processor/testing/test_common_event.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/public_api/testing/framework_sub_controllers.h"

namespace Quillfern::Events::Core {
namespace {

using Testing::TestCommonEventType;

// The update time also becomes the version of the package, so a later updatedAt changes both the
// event and its package.
MasterConfigEvent Event(std::uint32_t type, std::uint32_t id, std::uint32_t updatedAt = 1000) {
    MasterConfigEvent event;
    event.Meta = MasterConfigEventMeta{type, id, updatedAt, "e" + std::to_string(id), 3600, std::nullopt};
    MasterConfigEventPackage package{4, 1, updatedAt, 2048, "levels/" + std::to_string(id) + ".qfr", 0x1234};
    // Packages holds no vector until this call, and push_back through the arrow needs one.
    event.Packages.emplace();
    event.Packages->push_back(package);
    return event;
}

// The configuration's bytes as the event service sends them.
std::vector<std::uint8_t> Body(const std::vector<MasterConfigEvent>& events) {
    MasterConfig config;
    config.Success = true;
    // An empty list leaves Content unset, so Body({}) is a successful configuration without
    // content, not one with an empty list.
    if (!events.empty()) {
        config.Content.emplace();
        config.Content->assign(events.begin(), events.end());
    }
    return MasterConfigGeneratedContainer::SerializeContainer(config);
}

// Reads the processor's list and so keeps creation order; the comparisons below depend on that
// order as well as on the ids.
std::vector<std::uint32_t> Ids(const TestCommonEventType& type) {
    std::vector<std::uint32_t> ids;
    for (const auto& instance : type.Processor.Events()) {
        ids.push_back(instance->EventId());
    }
    return ids;
}

// Holds both event types by shared pointer, so a test can look into their processors directly
// while the controller drives them through the services.
class ConfigurationToInstancesTest : public Testing::EventsControllerFixture {
protected:
    // The base fixture is set up first, then the services start with both types, and only then is
    // the controller built and initialised with the bundle. Configurations are fed after this,
    // when the whole chain is in place.
    void SetUp() override {
        EventsControllerFixture::SetUp();
        StartServices(nlohmann::json::object(), {Quest, Preparation});
        Controller = std::make_unique<EventsController>(Testing::FrameworkSubControllers(Feed, Recorded));
        Controller->Initialize(Bundle);
        ASSERT_TRUE(EventsController::IsInitialized());
    }
    // Dereferences the controller, so it can be used only once SetUp has built it.
    EventsPublicApiEvents& Api() { return *Controller->PublicApi()->Events(); }

    std::shared_ptr<TestCommonEventType> Quest = std::make_shared<TestCommonEventType>(106, "quest");
    std::shared_ptr<TestCommonEventType> Preparation = std::make_shared<TestCommonEventType>(101, "preparation");
    Testing::MasterConfigFeed Feed;
    std::shared_ptr<Testing::StartUpLog> Recorded = std::make_shared<Testing::StartUpLog>();
};

TEST_F(ConfigurationToInstancesTest, ConfiguredEventsBecomeInstancesThatTheGameSees) {
    // Type 999 is not among the types given to StartServices. Its event must be passed over
    // without disturbing the entries after it, and the two 106 events must reach one type although
    // a 101 event stands between them.
    Feed.ReceiveBytes(Body({Event(106, 1), Event(999, 9), Event(101, 3), Event(106, 2)}));

    EXPECT_EQ(Ids(*Quest), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(Ids(*Preparation), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(Quest->Processor.GetEvent(1)->Initialized, 1);
    // Compares the whole configuration, package included, so it also checks that nothing was lost
    // on the way through the bytes.
    EXPECT_EQ(Quest->Processor.GetEvent(2)->Config, Event(106, 2));
    const auto infos = Api().GetEventsInfos();
    ASSERT_TRUE(infos.has_value());
    std::vector<std::uint32_t> seen;
    for (const auto& info : *infos) {
        seen.insert(seen.end(), {info.EventTypeId, info.EventId});
    }
    // The infos are grouped by type, 106 before 101, unlike the received list, where event 3 came
    // before event 2. Within a type they follow creation order.
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{106, 1, 106, 2, 101, 3}));

    // An instance's notices reach the game through the public API.
    std::vector<std::uint32_t> launched;
    auto subscription =
        Api().EventLaunched().Subscribe([&launched](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
            launched.insert(launched.end(), {type, id, segment});
        });
    // Set on event 2 alone, so the answers for 1 and 2 must differ at the end.
    Quest->Processor.GetEvent(2)->LevelsValid = true;
    Quest->Processor.InvokeLaunched(2, 4);
    EXPECT_EQ(launched, (std::vector<std::uint32_t>{106, 2, 4}));
    EXPECT_TRUE(Api().IsEventLevelsValidated(106, 2));
    EXPECT_FALSE(Api().IsEventLevelsValidated(106, 1));
}

TEST_F(ConfigurationToInstancesTest, LaterConfigurationsUpdateRemoveAndRestoreTheLiveInstances) {
    Feed.ReceiveBytes(Body({Event(106, 1), Event(106, 2), Event(101, 3)}));
    // The same pointer is checked after the next configuration, which shows that the instance was
    // updated in place.
    const auto first = Quest->Processor.GetEvent(1);

    Feed.ReceiveBytes(Body({Event(106, 1, 2000), Event(101, 3)}));  // 2 left the configuration
    EXPECT_EQ(first->Config.Meta->UpdatedAtUnix, 2000U);
    EXPECT_EQ(Quest->Processor.Removed, std::set<std::uint32_t>{2});
    EXPECT_EQ(Ids(*Quest), (std::vector<std::uint32_t>{1, 2}));  // still live until fully finished

    // Earlier marks stay: event 2 was already removed, and event 1 now joins it.
    Feed.ReceiveBytes(Body({}));  // no events at all: every type hears it
    EXPECT_EQ(Quest->Processor.Removed, (std::set<std::uint32_t>{1, 2}));
    EXPECT_EQ(Preparation->Processor.Removed, std::set<std::uint32_t>{3});

    // Naming event 2 clears only its own mark; event 1 is still absent and stays removed.
    Feed.ReceiveBytes(Body({Event(106, 2)}));
    EXPECT_EQ(Quest->Processor.Removed, std::set<std::uint32_t>{1});
    // The count is 1 because creation does not count and the two configurations in between did not
    // name event 2.
    EXPECT_EQ(Quest->Processor.GetEvent(2)->Updates, 1);
    EXPECT_EQ(Preparation->Processor.Removed, std::set<std::uint32_t>{3});

    // Takes event 2 out of the live list and records it, so the same configuration that restored
    // it a moment ago now creates nothing. Event 1 is marked removed but stays live, as a mark
    // alone drops no instance.
    Quest->Processor.MoveToFullyFinished(Quest->Processor.GetEvent(2));
    Feed.ReceiveBytes(Body({Event(106, 2)}));
    EXPECT_EQ(Ids(*Quest), (std::vector<std::uint32_t>{1}));
}

TEST_F(ConfigurationToInstancesTest, ForbiddingNewEventsReachesTheInstancesAsAnImpossibleStartCondition) {
    Feed.ReceiveBytes(Body({Event(106, 1), Event(101, 3)}));
    // Passing false is what forbids new events here; passing true below lifts it again.
    Api().SetSubDisabledNewEventsState(106, false);
    const auto& conditions = Quest->Processor.GetEvent(1)->Config.Meta->StartConditions;
    EXPECT_EQ(conditions, (std::map<std::uint32_t, std::uint32_t>{{100, 0}}));
    // Only the type named in the call is given its events again; the other type sees no update.
    EXPECT_EQ(Preparation->Processor.GetEvent(3)->Updates, 0);
    // The condition must not leak into the received configuration, or lifting the ban could not
    // bring back the original state.
    EXPECT_FALSE(Feed.CurrentMasterConfig()->Content->at(0).Meta->StartConditions.has_value());

    Api().SetSubDisabledNewEventsState(106, true);
    EXPECT_FALSE(Quest->Processor.GetEvent(1)->Config.Meta->StartConditions.has_value());
    // One update for forbidding and one for allowing; the first configuration created the instance
    // and is not counted.
    EXPECT_EQ(Quest->Processor.GetEvent(1)->Updates, 2);
}

TEST_F(ConfigurationToInstancesTest, SessionStatesReachTheTypesThroughTheAppController) {
    SendSession("started");
    SendSession("merged");
    EXPECT_EQ(Quest->Calls.back(), "session 1");
    EXPECT_EQ(Preparation->Calls.back(), "session 1");
    // The last entry shows only the newest state, so the whole log is counted to prove that
    // session 0 also arrived, exactly once.
    EXPECT_EQ(std::count(Quest->Calls.begin(), Quest->Calls.end(), "session 0"), 1);
}

}  // namespace
}  // namespace Quillfern::Events::Core
