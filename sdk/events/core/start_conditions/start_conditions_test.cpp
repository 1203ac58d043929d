#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/platform/testing/scoped_time_zone.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/start_conditions/count_start_conditions.h"
#include "sdk/events/core/start_conditions/date_start_conditions.h"
#include "sdk/events/core/start_conditions/sub_controller_start_conditions.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Engine::DateTime;
using SubControllers::StartConditionMap;
using SubControllers::SubControllerStartConditions;

// The game's side of the adapters.
struct GameLevels final : IEventsAdapterLevels {
    std::uint32_t Count = 0;
    Quillfern::Core::Event<std::uint32_t> Changed;
    Quillfern::Core::Event<> VariantsChanged;
    std::uint32_t CompletedLevelsCount() const override { return Count; }
    Quillfern::Core::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return Changed; }
    void Win() { Changed.Raise(++Count); }
    // Not read by the start conditions.
    Quillfern::Core::Event<>& ActiveVariantsChanged() override { return VariantsChanged; }
    int GetSegment() const override { return 0; }
    int GetSegmentationParameter(std::uint32_t) const override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t) const override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
};

struct GameTutorial final : IEventsAdapterTutorial {
    bool Completed = false;
    Quillfern::Core::Event<> Done;
    bool IsTutorialCompleted() const override { return Completed; }
    Quillfern::Core::Event<>& TutorialCompleted() override { return Done; }
};

using ScopedZone = Engine::Testing::ScopedTimeZone;

std::uint32_t Unix(const DateTime& value) {
    return DateTimeExt::ToUnixTimestamp(value);
}

// 2024-03-01 00:00 UTC, and the install time 2024-02-29 23:00 UTC: already
// 1 March on a device three hours ahead.
const DateTime March1(2024, 3, 1);
constexpr std::int64_t InstallMs = 1709247600000;

class StartConditionsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        Settings.InstallDateMs = InstallMs;
        Settings.SessionId = 2;
        Install();
        App = Native::QuillAppController::Create();
        App->Initialize();
        Sdk->WaitIdle();
        // What the native side sent at its start is behind us.
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
        Factory.Initialize(*App, Tutorial, Levels);
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        App.reset();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }
    // The native side reports a session state, delivered as the app does.
    void Session(const char* state, std::int32_t id) {
        Sdk->UpdateSettings([id](NativeSdk::NativeSettings& s) { s.SessionId = id; });
        Sdk->SendMessage("QLSessionStateChanged",
                         std::string(R"({"state":")") + state + R"(","id":)" + std::to_string(id) + "}");
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }
    std::shared_ptr<IEventStartCondition> One(std::uint32_t kind, std::uint32_t value) {
        const StartConditionMap map{{kind, value}};
        std::optional<StartConditionMap> unknown;
        auto list = Factory.GetConditions(&map, unknown, 106, 9);
        return list && list->size() == 1 ? list->front() : nullptr;
    }

    Engine::FramePump Pump;
    std::shared_ptr<Native::QuillAppController> App;
    GameLevels Levels;
    GameTutorial Tutorial;
    SubControllerStartConditions Factory;
};

TEST_F(StartConditionsTest, TheMapBecomesConditionsInOrderAndUnknownKindsAreSetAside) {
    struct Case {
        const char* name;
        StartConditionMap map;
        std::vector<const std::type_info*> kinds;
        StartConditionMap unknown;
    };
    const std::vector<Case> cases = {
        {"every kind",
         {{1, 10}, {2, 20}, {3, 3}, {4, 4}, {5, 0}, {6, 2}, {100, 0}},
         {&typeid(EventStartConditionDateLocal), &typeid(EventStartConditionDateUtc),
          &typeid(EventStartConditionLevels), &typeid(EventStartConditionSessions),
          &typeid(EventStartConditionTutorial), &typeid(EventStartConditionDays),
          &typeid(EventStartConditionImpossibleToLaunch)},
         {}},
        {"one unknown beside a date", {{1, 10}, {99, 5}}, {&typeid(EventStartConditionDateLocal)}, {{99, 5}}},
        {"only unknown", {{0, 1}, {99, 5}}, {}, {{0, 1}, {99, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<StartConditionMap> unknown;
        const auto list = Factory.GetConditions(&c.map, unknown, 106, 9);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(typeid(*(*list)[i]), *c.kinds[i]) << i;
            EXPECT_EQ(dynamic_cast<EventStartConditionBase&>(*(*list)[i]).EventId(), 9u);
        }
        ASSERT_TRUE(unknown);
        EXPECT_EQ(*unknown, c.unknown);
    }
    std::optional<StartConditionMap> unknown = StartConditionMap{{1, 1}};
    const StartConditionMap empty;
    EXPECT_FALSE(Factory.GetConditions(&empty, unknown));
    EXPECT_FALSE(unknown);
    EXPECT_FALSE(Factory.GetConditions(nullptr, unknown));
}

TEST_F(StartConditionsTest, DateKindsWaitForTheirLocalDateTime) {
    struct Case {
        const char* name;
        const char* zone;
        std::uint32_t kind;
        std::uint32_t value;
        DateTime required;  // local
        bool offersDate;
    };
    const std::vector<Case> cases = {
        {"local date at UTC+3", "UTC-3", 1, Unix(March1), DateTime(2024, 3, 1, 0, 0, 0), true},
        {"instant at UTC+3", "UTC-3", 2, Unix(March1), DateTime(2024, 3, 1, 3, 0, 0), true},
        {"instant at UTC-05:30", "<-0530>5:30", 2, Unix(March1), DateTime(2024, 2, 29, 18, 30, 0), true},
        {"install day at UTC+3", "UTC-3", 6, 0, DateTime(2024, 3, 1, 7, 0, 0), false},
        {"two days after the install day at UTC", "UTC", 6, 2, DateTime(2024, 3, 2, 7, 0, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedZone zone(c.zone);
        Testing::EventsClock clock(Pump, c.required.AddSeconds(-10));
        auto condition = One(c.kind, c.value);
        ASSERT_TRUE(condition);
        DateTime date;
        EXPECT_FALSE(condition->TryGetStartDate(date));
        int reached = 0;
        const auto onReached = condition->Reached().Subscribe([&] { ++reached; });
        condition->Start();
        EXPECT_EQ(condition->TryGetStartDate(date), c.offersDate);
        if (c.offersDate) {
            EXPECT_EQ(date, c.required);
        }
        Pump.StepFor(9.5, 0.5);
        EXPECT_EQ(reached, 0);
        Pump.StepFor(1, 0.5);
        EXPECT_EQ(reached, 1);
        EXPECT_TRUE(condition->IsReached());
        EXPECT_EQ(EventsTimerBehaviour::Instance()->PendingCount(), 0u);
    }
}

TEST_F(StartConditionsTest, ADateAlreadyPassedIsReachedInsideStart) {
    for (const std::uint32_t kind : {1u, 2u, 6u}) {
        SCOPED_TRACE(kind);
        ScopedZone zone("UTC");
        Testing::EventsClock clock(Pump, DateTime(2024, 3, 5));
        auto condition = One(kind, kind == 6 ? 1 : Unix(March1));
        condition->Start();
        EXPECT_TRUE(condition->IsReached());
    }
}

TEST_F(StartConditionsTest, AnAbortedDateConditionStopsItsTimerAndNeverReaches) {
    Testing::EventsClock clock(Pump, March1);
    auto condition = One(1, Unix(March1.AddSeconds(5)));
    condition->Start();
    condition->Abort();
    condition->Start();  // an aborted condition stays started
    EXPECT_EQ(EventsTimerBehaviour::Instance()->PendingCount(), 0u);
    Pump.StepFor(6, 0.5);
    EXPECT_FALSE(condition->IsReached());
    EXPECT_TRUE(condition->IsStarted());
}

TEST_F(StartConditionsTest, LevelsReachAtTheirCount) {
    Levels.Count = 12;
    auto held = One(3, 10);
    held->Start();
    EXPECT_TRUE(held->IsReached());

    Levels.Count = 8;
    auto waiting = One(3, 10);
    int reached = 0;
    const auto onReached = waiting->Reached().Subscribe([&] { ++reached; });
    waiting->Start();
    Levels.Win();
    EXPECT_EQ(reached, 0);
    Levels.Win();
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(Levels.Changed.HasSubscribers());
}

TEST_F(StartConditionsTest, SessionsCountOnlyStartedSessions) {
    auto condition = One(4, 3);
    condition->Start();
    EXPECT_FALSE(condition->IsReached());
    for (const char* state : {"merged", "may_stop", "stopped"}) {
        SCOPED_TRACE(state);
        Session(state, 3);
        EXPECT_FALSE(condition->IsReached());
    }
    Session("started", 3);
    EXPECT_TRUE(condition->IsReached());

    auto already = One(4, 2);
    already->Start();
    EXPECT_TRUE(already->IsReached());
}

TEST_F(StartConditionsTest, TutorialReachesWhenCompleted) {
    auto condition = One(5, 0);
    condition->Start();
    EXPECT_FALSE(condition->IsReached());
    Tutorial.Completed = true;
    Tutorial.Done.Raise();
    EXPECT_TRUE(condition->IsReached());
    EXPECT_FALSE(Tutorial.Done.HasSubscribers());
    auto already = One(5, 0);
    already->Start();
    EXPECT_TRUE(already->IsReached());
}

class StartConditionGroupTest : public StartConditionsTest {
protected:
    std::unique_ptr<CommonEventStartConditions> Group(const StartConditionMap& map) {
        std::optional<StartConditionMap> unknown;
        auto group = std::make_unique<CommonEventStartConditions>(Factory.GetConditions(&map, unknown), 106, 9);
        Subscription = group->Reached().Subscribe([this] { ++Reached; });
        return group;
    }
    int Reached = 0;
    Quillfern::Core::Subscription Subscription;
};

TEST_F(StartConditionGroupTest, AllHoldingConditionsReachOnceInsideStart) {
    Testing::EventsClock clock(Pump, DateTime(2024, 3, 5));
    Levels.Count = 5;
    Tutorial.Completed = true;
    auto group = Group({{1, Unix(March1)}, {3, 5}, {5, 0}});
    group->Start();
    EXPECT_EQ(Reached, 1);
    EXPECT_TRUE(group->IsReached());
}

TEST_F(StartConditionGroupTest, TheLastConditionToHoldReachesTheGroup) {
    Testing::EventsClock clock(Pump, March1);
    auto group = Group({{1, Unix(March1.AddSeconds(2))}, {3, 1}});
    group->Start();
    Pump.StepFor(3, 0.5);
    EXPECT_EQ(Reached, 0);
    Levels.Win();
    EXPECT_EQ(Reached, 1);
}

TEST_F(StartConditionGroupTest, EmptyOrUnknownOnlyGroupsReachAtOnceAndImpossibleNever) {
    auto empty = std::make_unique<CommonEventStartConditions>(std::nullopt);
    int reached = 0;
    const auto onReached = empty->Reached().Subscribe([&] { ++reached; });
    empty->Start();
    EXPECT_EQ(reached, 1);
    auto unknownOnly = Group({{99, 5}});
    unknownOnly->Start();
    EXPECT_EQ(Reached, 1);

    Levels.Count = 100;
    auto impossible = Group({{3, 1}, {100, 0}});
    impossible->Start();
    EXPECT_EQ(Reached, 1);
    EXPECT_FALSE(impossible->IsReached());
}

TEST_F(StartConditionGroupTest, TheEarliestDateOfTheDateConditions) {
    ScopedZone zone("UTC-3");
    Testing::EventsClock clock(Pump, DateTime(2024, 2, 1));
    DateTime date;
    // DateUtc for 07:00 UTC is 10:00 local; DateLocal for 09:00.
    auto dated = Group({{2, Unix(DateTime(2024, 3, 1, 7, 0, 0))}, {1, Unix(DateTime(2024, 3, 1, 9, 0, 0))}});
    EXPECT_FALSE(dated->TryGetStartDate(date));
    dated->Start();
    EXPECT_TRUE(dated->TryGetStartDate(date));
    EXPECT_EQ(date, DateTime(2024, 3, 1, 9, 0, 0));

    auto undated = Group({{6, 1}, {3, 50}});
    undated->Start();
    EXPECT_FALSE(undated->TryGetStartDate(date));
    EXPECT_EQ(date, DateTime());
}

TEST_F(StartConditionGroupTest, AbortStopsWatchingAndRestartOnlyChangesAWaitingGroup) {
    auto group = Group({{3, 2}});
    group->Start();
    group->Abort();
    Levels.Win();
    Levels.Win();
    EXPECT_EQ(Reached, 0);
    EXPECT_TRUE(group->IsStarted());

    std::optional<StartConditionMap> unknown;
    const StartConditionMap tutorial{{5, 0}};
    group->Restart(Factory.GetConditions(&tutorial, unknown));
    EXPECT_EQ(Reached, 0);
    Tutorial.Done.Raise();
    EXPECT_EQ(Reached, 1);

    const auto kept = group->Conditions();
    const StartConditionMap levels{{3, 1}};
    group->Restart(Factory.GetConditions(&levels, unknown));
    EXPECT_EQ(group->Conditions(), kept);
    EXPECT_EQ(Reached, 1);
}

}  // namespace
}  // namespace Quillfern::Events::Core
