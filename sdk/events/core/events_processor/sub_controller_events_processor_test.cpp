#include "sdk/events/core/events_processor/sub_controller_events_processor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/events/core/events_processor/testing/master_config_feed.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Testing::TestEventType;
using EventList = std::optional<std::vector<MasterConfigEvent>>;
using Line = std::pair<std::string, std::string>;

// Equal arguments give equal events, so an expected list can be built anew instead of kept. The
// update time and analytics id follow from the id: id 4 gives 1004 and "a4". Without conditions
// the field stays unset, which differs from an empty map.
MasterConfigEvent Event(std::uint32_t type, std::uint32_t id,
                        std::optional<std::map<std::uint32_t, std::uint32_t>> conditions = std::nullopt) {
    MasterConfigEvent event;
    event.Meta = MasterConfigEventMeta{type, id, 1000 + id, "a" + std::to_string(id), 3600, std::move(conditions)};
    event.SpecificConfigData = Serializer::ByteArray{};
    event.SpecificConfigData->assign({1, 2, 3});
    return event;
}

// Content is set even for an empty list, so Config({}) stands for "empty content". A configuration
// with no content at all has to be built by hand.
MasterConfig Config(std::vector<MasterConfigEvent> events) {
    MasterConfig config;
    config.Success = true;
    config.Content.emplace();
    for (auto& event : events) {
        config.Content->push_back(std::move(event));
    }
    return config;
}

// The exact JSON text of one report, compared as a string, so field order and spacing count. In
// the reports below, state follows enabling and the temporary restriction, while result follows
// the new events restriction.
std::string Availability(const char* type, const char* state, const char* result) {
    return std::string(R"({"lo_type":")") + type + R"(","state":")" + state + R"(","result":")" + result +
           R"(","module_ver":"1.0.0"})";
}

// The real processor on a configuration feed, with test event types that are
// initialised (enabled or not) as the events controller does; analytics go to
// the native SDK stand-in.
class EventsProcessorTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // Enabled is set before Initialize, in the order a type would meet its settings at start-up.
    // The caller keeps the shared pointer to read ReceivedEvents later.
    std::shared_ptr<TestEventType> Type(std::uint32_t id, const char* name, bool enabled = true) {
        auto type = std::make_shared<TestEventType>(id, name);
        type->Enabled = enabled;
        bool needClear = false;
        type->Initialize(EventInitializationData{}, needClear);
        return type;
    }
    void Start(const EventTypeControllerList& types, EventTypeIds disabledNew = std::nullopt,
               EventTypeIds temporarilyDisabled = std::nullopt) {
        Processor.Initialize(types, disabledNew, temporarilyDisabled);
    }
    // The analytics events sent since the last call.
    std::vector<Line> Take() {
        // Waits first, so that a report still on its way is counted in this call and not in the
        // next one.
        Sdk->WaitIdle();
        auto all = Events();
        // _seen is how many events earlier calls have returned. With 1 seen and 3 recorded, this
        // copies the last two and moves the mark to 3.
        std::vector<Line> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }

    // Feed has to stay declared before Processor: the processor keeps a reference to it, and
    // members are destroyed in reverse order, so the feed outlives its listener.
    Testing::MasterConfigFeed Feed;
    SubControllerEventsProcessor Processor{Feed};

private:
    std::size_t _seen = 0;
};

TEST_F(EventsProcessorTest, EachEnabledTypeGetsItsEventsInConfigurationOrderEveryTime) {
    auto quest = Type(106, "quest");
    auto preparation = Type(101, "preparation");
    auto off = Type(102, "off", false);
    Start({quest, preparation, off});
    // The two events of 101 stand apart, with an unknown type and a disabled one between them, so
    // the test shows both the sorting by type and the kept order 1, 4.
    const MasterConfig config = Config({Event(101, 1), Event(999, 2), Event(102, 3), Event(101, 4)});

    Feed.Receive(config, true, false);
    Feed.Receive(config, false, false);  // an unchanged fresh one is routed in full again

    const std::vector<EventList> expected101(2, EventList{{Event(101, 1), Event(101, 4)}});
    EXPECT_EQ(preparation->ReceivedEvents, expected101);
    // An enabled type with no events is still called, with nullopt and not with an empty list.
    EXPECT_EQ(quest->ReceivedEvents, std::vector<EventList>(2, std::nullopt));
    EXPECT_TRUE(off->ReceivedEvents.empty());
    EXPECT_TRUE(Take().empty());  // the unknown type 999 is dropped silently
}

TEST_F(EventsProcessorTest, AConfigurationWithoutEventsReachesEveryEnabledTypePastADisabledOne) {
    struct Case {
        const char* name;
        MasterConfig config;
    };
    // Success without Content, the case Config cannot build.
    MasterConfig missing;
    missing.Success = true;
    const std::vector<Case> cases = {{"no content", missing}, {"empty content", Config({})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = Type(106, "quest");
        auto off = Type(102, "off", false);
        // The disabled type stands between two enabled ones, so a loop that stopped at it would
        // leave this one without its call.
        auto last = Type(101, "preparation");
        // Each case has its own processor. The fixture's Processor is not initialized in this
        // test, so it does not listen to the shared feed.
        SubControllerEventsProcessor processor(Feed);
        processor.Initialize({first, off, last}, std::nullopt, std::nullopt);
        Feed.Receive(c.config);
        EXPECT_EQ(first->ReceivedEvents, std::vector<EventList>{std::nullopt});
        EXPECT_TRUE(off->ReceivedEvents.empty());
        EXPECT_EQ(last->ReceivedEvents, std::vector<EventList>{std::nullopt});
    }
}

TEST_F(EventsProcessorTest, AnEventWithoutMetaIsReportedWithAnEmptyObjectAndSkipped) {
    auto preparation = Type(101, "preparation");
    Start({preparation});
    // Meta is left unset, so there is no type id to sort by. The good event after it proves that
    // the rest of the list is still handled.
    MasterConfigEvent broken;
    broken.SpecificConfigData = Serializer::ByteArray{};
    Feed.Receive(Config({broken, Event(101, 7)}));

    EXPECT_EQ(preparation->ReceivedEvents, std::vector<EventList>{EventList{{Event(101, 7)}}});
    EXPECT_EQ(Take(), (std::vector<Line>{{"game_handled_exception",
                                          R"({"module":"events.core","version":"1.12.0","source":"config",)"
                                          R"("reason":"invalid_value","message":"event's meta is null"})"}}));
}

TEST_F(EventsProcessorTest, NoRegisteredTypesRoutesNothingAndReportsNothing) {
    // The list holds one null entry, which does not count as a type: AreSubsEmpty stays true.
    Start({nullptr});
    EXPECT_TRUE(Processor.AreSubsEmpty());
    EXPECT_EQ(Processor.GetSub(101), nullptr);
    MasterConfigEvent broken;
    // With types registered, the same kind of event is reported as an invalid value; with none,
    // the configuration causes no report.
    Feed.Receive(Config({broken}));
    Processor.SendAnalyticsInitialAvailability();
    Processor.SetSubDisabledNewEventsState(101, false);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventsProcessorTest, TwoTypesWithOneIdAreRefused) {
    EXPECT_THROW(Start({Type(101, "a"), Type(101, "b")}), std::invalid_argument);
}

TEST_F(EventsProcessorTest, DisablingNewEventsHandsCopiesWithTheImpossibleConditionAndEnablingHandsTheOriginals) {
    auto preparation = Type(101, "preparation");
    auto quest = Type(106, "quest");
    Start({preparation, quest});
    // Event 1 already has condition 100 with the value 9, and event 3 has no conditions. Together
    // they cover replacing the condition and adding it.
    const MasterConfig config = Config({Event(101, 1, {{{1, 50}, {100, 9}}}), Event(106, 2), Event(101, 3)});
    Feed.Receive(config);
    preparation->ReceivedEvents.clear();
    quest->ReceivedEvents.clear();
    Take();

    Processor.SetSubDisabledNewEventsState(101, false);
    // For event 1 the entry 100 goes from 9 to 0 and 1:50 stays; event 3 gets a new map holding
    // just 100:0.
    const EventList impossible{{Event(101, 1, {{{1, 50}, {100, 0}}}), Event(101, 3, {{{100, 0}}})}};
    EXPECT_EQ(preparation->ReceivedEvents, std::vector<EventList>{impossible});
    EXPECT_EQ(Take(), std::vector<Line>({{"lo_availability", Availability("preparation", "on", "off")}}));
    EXPECT_EQ(Feed.CurrentMasterConfig(), config);  // the configuration itself is untouched

    Processor.SetSubDisabledNewEventsState(101, false);  // already disabled: nothing at all
    EXPECT_EQ(preparation->ReceivedEvents.size(), 1U);
    EXPECT_TRUE(Take().empty());

    Feed.Receive(config);  // later configurations keep the restriction
    EXPECT_EQ(preparation->ReceivedEvents.back(), impossible);

    Processor.SetSubDisabledNewEventsState(101, true);
    // Positions 0 and 2 are the events of 101 as configured, so condition 100 of event 1 is 9
    // again and event 3 has no conditions.
    EXPECT_EQ(preparation->ReceivedEvents.back(), (EventList{{config.Content->at(0), config.Content->at(2)}}));
    EXPECT_EQ(Take(), std::vector<Line>({{"lo_availability", Availability("preparation", "on", "on")}}));
    Processor.SetSubDisabledNewEventsState(101, true);
    // Three lists since the clear: the disabling, the second configuration and the enabling. The
    // repeated calls added none.
    EXPECT_EQ(preparation->ReceivedEvents.size(), 3U);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(quest->ReceivedEvents.size(), 1U);  // only from the second configuration
}

TEST_F(EventsProcessorTest, ASwitchedTypeWithoutEventsOrNotEnabledIsReportedButHandedNothing) {
    auto preparation = Type(101, "preparation");
    auto off = Type(102, "off", false);
    Start({preparation, off});
    // The only event belongs to 106, which is not registered here, so there is nothing to hand to
    // 101 when it is switched.
    Feed.Receive(Config({Event(106, 1)}));
    preparation->ReceivedEvents.clear();
    Take();

    Processor.SetSubDisabledNewEventsState(101, false);  // no events of 101 in the configuration
    Processor.SetSubDisabledNewEventsState(102, false);  // not enabled
    Processor.SetSubDisabledNewEventsState(555, false);  // not registered: listed, not reported
    EXPECT_TRUE(preparation->ReceivedEvents.empty());
    EXPECT_TRUE(off->ReceivedEvents.empty());
    EXPECT_EQ(Take(), std::vector<Line>({{"lo_availability", Availability("preparation", "on", "off")},
                                         {"lo_availability", Availability("off", "off", "off")}}));
    // The id is remembered even though no type has it; being registered matters for the report,
    // not for the list.
    EXPECT_TRUE(Processor.IsNewEventsDisabled(555));
}

TEST_F(EventsProcessorTest, TemporarilyDisablingOnlyReportsAndIsAskedByTheReaders) {
    auto preparation = Type(101, "preparation");
    auto off = Type(102, "off", false);
    Start({preparation, off});
    Feed.Receive(Config({Event(101, 1)}));
    preparation->ReceivedEvents.clear();
    Take();

    // The order 102, 101 is the order of the expected reports. The second call for 101 changes
    // nothing and adds no line.
    Processor.SetSubTemporarilyDisabledState(102, false);
    Processor.SetSubTemporarilyDisabledState(101, false);
    Processor.SetSubTemporarilyDisabledState(101, false);
    EXPECT_TRUE(Processor.IsTemporarilyDisabled(101));
    EXPECT_TRUE(preparation->ReceivedEvents.empty());
    EXPECT_TRUE(off->ReceivedEvents.empty());
    // A type that is not enabled stays "off" even when temporarily disabled; "off_temp" appears
    // for an enabled one. The result stays "on", since new events were not restricted.
    EXPECT_EQ(Take(), std::vector<Line>({{"lo_availability", Availability("off", "off", "on")},
                                         {"lo_availability", Availability("preparation", "off_temp", "on")}}));

    Processor.SetSubTemporarilyDisabledState(101, true);
    EXPECT_FALSE(Processor.IsTemporarilyDisabled(101));
    EXPECT_EQ(Take(), std::vector<Line>({{"lo_availability", Availability("preparation", "on", "on")}}));
}

TEST_F(EventsProcessorTest, TheInitialReportNamesEveryTypeWithTheRestrictionsOfTheStartData) {
    auto quest = Type(106, "quest");
    auto preparation = Type(101, "preparation");
    auto off = Type(102, "off", false);
    // 101 starts with new events disabled, 106 and 102 temporarily disabled. The reports come in
    // registration order 106, 101, 102, not sorted by id.
    Start({quest, preparation, off}, std::vector<std::uint32_t>{101}, std::vector<std::uint32_t>{106, 102});
    Processor.SendAnalyticsInitialAvailability();
    EXPECT_EQ(Take(), std::vector<Line>({{"lo_availability", Availability("quest", "off_temp", "on")},
                                         {"lo_availability", Availability("preparation", "on", "off")},
                                         {"lo_availability", Availability("off", "off", "on")}}));
    EXPECT_EQ(Processor.GetSub(101), preparation.get());
    EXPECT_EQ(Processor.GetSub(7), nullptr);
}

}  // namespace
}  // namespace Quillfern::Events::Core
