/*
 * Feeds configuration lists to the processor template through a recording subclass and compares
 * the hook log, the live instances and the stored id sets with what is expected. SetEvents is the
 * usual way in; the marks that steer it are put straight into the public sets of the test
 * processor between two calls. Because the log and the counters add up over calls, a test clears
 * the log or subscribes late when only the last step matters. The remaining tests cover direct
 * creation, the move to fully finished, the state answers and the notices.
 */
#include "sdk/events/core/common/processor/common_events_processor_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/events/core/common/processor/testing/test_common_event.h"

namespace Quillfern::Events::Core {
namespace {

using Hooks = std::vector<std::string>;
using Testing::TestCommonEventsProcessor;

// The defaults give an event of type 106 that passes the test validity check and ends at 100 + 60
// = 160. A duration of 0 makes the same configuration invalid, and a different updatedAt shows
// which version an instance holds.
MasterConfigEvent Config(std::uint32_t id, std::uint32_t updatedAt = 100, std::uint32_t duration = 60) {
    MasterConfigEvent event;
    event.Meta = MasterConfigEventMeta{106, id, updatedAt, "q" + std::to_string(id), duration, std::nullopt};
    return event;
}

using Configs = std::optional<std::vector<MasterConfigEvent>>;

TEST(CommonEventsProcessorTest, TheHooksAnswersDecideWhatAConfigurationDoes) {
    struct Case {
        const char* name;
        bool live;  // an instance of event 5 exists before
        // Runs after the live instance was made and before the tested list, so the marks affect
        // only the second SetEvents.
        std::function<void(TestCommonEventsProcessor&)> store;
        MasterConfigEvent config;
        Hooks hooks;  // after "before" and "removed except 1"
        std::size_t instances;
        int updates;
    };
    auto none = [](TestCommonEventsProcessor&) {};
    const std::vector<Case> cases = {
        {"invalid", false, none, Config(5, 100, 0), {"invalid 5"}, 0, 0},
        {"invalid, live instance kept as it is", true, none, Config(5, 200, 0), {"invalid 5"}, 1, 0},
        {"new", false, none, Config(5), {"create 5"}, 1, 0},
        {"known", true, none, Config(5, 200), {}, 1, 1},
        {"removed and live", true, [](auto& p) { p.Removed.insert(5); }, Config(5, 200), {"restore 5"}, 1, 1},
        {"removed, not live", false, [](auto& p) { p.Removed.insert(5); }, Config(5), {"restore 5", "create 5"}, 1, 0},
        {"removed and fully finished",
         false,
         [](auto& p) {
             // With both marks set the removed one wins: SetEvents looks at byRemove first and
             // reaches the fully check only in the else branch, so the event is restored and
             // created.
             p.Removed.insert(5);
             p.FullyFinished.insert(5);
         },
         Config(5),
         {"restore 5", "create 5"},
         1,
         0},
        {"fully finished", false, [](auto& p) { p.FullyFinished.insert(5); }, Config(5), {}, 0, 0},
        {"finished, not fully", true, [](auto& p) { p.Finished.insert(5); }, Config(5, 200), {}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh processor for each row keeps marks and instances of one row out of the next.
        TestCommonEventsProcessor processor(106);
        if (c.live) {
            // The live instance comes from an ordinary first list, so its own "before", "removed
            // except 1" and "create 5" entries have to be cleared before the tested call.
            processor.SetEvents(std::vector{Config(5)});
            processor.Hooks.clear();
        }
        c.store(processor);
        processor.SetEvents(std::vector{c.config});
        // These two hooks run before any configuration is checked. The 1 is the length of the
        // list, so it also appears when the only configuration is invalid.
        Hooks expected{"before", "removed except 1"};
        expected.insert(expected.end(), c.hooks.begin(), c.hooks.end());
        EXPECT_EQ(processor.Hooks, expected);
        ASSERT_EQ(processor.Events().size(), c.instances);
        if (c.instances == 1) {
            const auto instance = processor.GetEvent(5);
            // The map and the list must hold the same object, not two instances of event 5.
            ASSERT_EQ(instance, processor.Events().front());
            EXPECT_EQ(instance->Initialized, 1);
            EXPECT_EQ(instance->Updates, c.updates);
            // The live rows start at 100 and then receive 200, so 200 proves the update arrived.
            // In the invalid live row the list also says 200, yet the instance must still hold
            // 100.
            EXPECT_EQ(instance->Config.Meta->UpdatedAtUnix, c.updates > 0 ? 200U : 100U);
        }
    }
}

TEST(CommonEventsProcessorTest, AMissingOrEmptyListOnlyMarksTheStoredEventsRemoved) {
    for (const Configs& configs : {Configs(std::nullopt), Configs(std::vector<MasterConfigEvent>{})}) {
        TestCommonEventsProcessor processor(106);
        processor.SetEvents(std::vector{Config(5)});
        processor.Hooks.clear();
        processor.SetEvents(configs);
        EXPECT_EQ(processor.Hooks, (Hooks{"before", "all removed"}));
        EXPECT_EQ(processor.Removed, std::set<std::uint32_t>{5});
        ASSERT_EQ(processor.Events().size(), 1U);  // the instance stays live
        EXPECT_EQ(processor.Events()[0]->Updates, 0);
    }
}

TEST(CommonEventsProcessorTest, AnEventLeavingTheListIsMarkedRemovedAndComesBackToTheSameInstance) {
    TestCommonEventsProcessor processor(106);
    processor.SetEvents(std::vector{Config(5), Config(6)});
    // Holding the pointer across the lists lets the later comparison tell an update of the same
    // object from a replacement.
    const auto five = processor.GetEvent(5);
    processor.SetEvents(std::vector{Config(6)});
    EXPECT_EQ(processor.Removed, std::set<std::uint32_t>{5});
    processor.Hooks.clear();
    processor.SetEvents(std::vector{Config(5, 300), Config(6)});
    // No "create 5" follows the restore, because the instance stayed live while its configuration
    // was away.
    EXPECT_EQ(processor.Hooks, (Hooks{"before", "removed except 2", "restore 5"}));
    EXPECT_EQ(processor.GetEvent(5), five);
    EXPECT_EQ(five->Config.Meta->UpdatedAtUnix, 300U);
    EXPECT_TRUE(processor.Removed.empty());
}

TEST(CommonEventsProcessorTest, OneListNamingAnEventTwiceCreatesItOnceAndUpdatesIt) {
    TestCommonEventsProcessor processor(106);
    int modified = 0;
    auto subscription = processor.OnEventCollectionModified().Subscribe([&modified] { ++modified; });
    // The first entry creates event 5; the second finds it live and updates it to 200. Only the
    // creation changes the collection, so the notice is raised once.
    processor.SetEvents(std::vector{Config(5, 100), Config(5, 200)});
    ASSERT_EQ(processor.Events().size(), 1U);
    EXPECT_EQ(processor.Events()[0]->Updates, 1);
    EXPECT_EQ(processor.Events()[0]->Config.Meta->UpdatedAtUnix, 200U);
    EXPECT_EQ(modified, 1);
}

TEST(CommonEventsProcessorTest, AnEventWithIdZeroIsHeldOnce) {
    TestCommonEventsProcessor processor(106);
    processor.SetEvents(std::vector{Config(0, 100)});
    // FindEvent gives null for id 0, so the update relies on the second look-up through GetEvent.
    // Without it the processor would try to create the event again and throw.
    processor.SetEvents(std::vector{Config(0, 200)});
    ASSERT_EQ(processor.Events().size(), 1U);
    EXPECT_EQ(processor.FindEvent(0), nullptr);  // not looked up by id 0
    EXPECT_EQ(processor.GetEvent(0)->Updates, 1);
    // A direct CreateEvent bypasses the update path, and the duplicate check then throws.
    EXPECT_THROW(processor.CreateEvent(Config(0)), std::logic_error);
}

TEST(CommonEventsProcessorTest, AFullyFinishedInstanceLeavesForGoodAndItsConfigurationIsSkipped) {
    TestCommonEventsProcessor processor(106);
    processor.SetEvents(std::vector{Config(5), Config(6)});
    int modified = 0;
    // Subscribed after both creations, so the count starts at the removal.
    auto subscription = processor.OnEventCollectionModified().Subscribe([&modified] { ++modified; });

    processor.MoveToFullyFinished(processor.GetEvent(5));
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(processor.GetEvent(5), nullptr);
    ASSERT_EQ(processor.Events().size(), 1U);
    EXPECT_EQ(processor.Events()[0]->EventId(), 6U);

    processor.Hooks.clear();
    processor.SetEvents(std::vector{Config(5), Config(6)});
    // Event 5 has left the live list, so the fully finished record alone stops its creation. Event
    // 6 is only updated, which neither logs a hook nor raises the collection notice.
    EXPECT_EQ(processor.Hooks, (Hooks{"before", "removed except 2"}));
    EXPECT_EQ(processor.Events().size(), 1U);
    EXPECT_EQ(modified, 1);
}

TEST(CommonEventsProcessorTest, TheStatesProviderAnswersFromTheLiveInstances) {
    TestCommonEventsProcessor processor(106);
    // No instances gives no value at all, while instances of which none is playable give an empty
    // list; callers can tell the two apart.
    EXPECT_EQ(processor.GetEventsInfos(), std::nullopt);
    processor.SetEvents(std::vector{Config(5, 100, 60), Config(6)});
    processor.GetEvent(5)->Playable = false;
    processor.GetEvent(6)->Playable = false;
    EXPECT_EQ(processor.GetEventsInfos().value().size(), 0U);

    processor.GetEvent(5)->Playable = true;
    processor.GetEvent(5)->LevelsValid = true;
    const auto infos = processor.GetEventsInfos();
    ASSERT_EQ(infos.value().size(), 1U);
    EXPECT_EQ(infos->at(0).EventTypeId, 106U);
    // The finish time is the update time plus the duration: 100 + 60 = 160.
    EXPECT_EQ(infos->at(0).FinishDateUnixSec, 160U);
    EXPECT_TRUE(processor.IsLevelsValidated(5));
    EXPECT_FALSE(processor.IsLevelsValidated(6));
    // Event 7 was never configured; an unknown id answers false instead of failing.
    EXPECT_FALSE(processor.IsLevelsValidated(7));
    EXPECT_EQ(processor.GetFinishedEventsCount(EventFinishFilter::All), 0U);

    std::vector<std::uint32_t> heard;
    // One recorder serves all three notices and appends three numbers per call, so the final
    // vector checks the type id, the arguments and the synchronous order together.
    auto record = [&heard](std::uint32_t type, std::uint32_t event, std::uint32_t segment) {
        heard.insert(heard.end(), {type, event, segment});
    };
    auto launched = processor.EventLaunched().Subscribe(record);
    auto finished = processor.EventFinished().Subscribe(record);
    auto validated = processor.EventLevelsValidated().Subscribe(record);
    processor.InvokeLaunched(5, 1);
    processor.InvokeFinished(6, 2);
    processor.InvokeLevelsValidated(5, 3);
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{106, 5, 1, 106, 6, 2, 106, 5, 3}));
}

}  // namespace
}  // namespace Quillfern::Events::Core
