/*
 * Runs the real selection code against a small controller that keeps progress in a test store,
 * with a clock the fixture sets. Start builds new sub-controllers over the same store, which
 * stands for a new run of the app, and Load feeds a config through WorkWithConfig and returns the
 * chosen id. Expectations then look at the pool, the finished events the controller noted and the
 * analytics sent.
 */
#include "sdk/liveops/core/selection/live_ops_sub_controller_events_prepare.h"

#include <gtest/gtest.h>

#include "sdk/core/q_time.h"
#include "sdk/liveops/core/event_parts/testing/live_ops_event_parts_testing.h"
#include "sdk/liveops/core/host/testing/live_ops_test_host.h"
#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {
namespace {

using State = LiveOpsEventState;
constexpr int Day = 86400;

// The controller's side as selection sees it: the current event, progress
// in the host's collection, finished events in the common progress.
class TestController final : public ILiveOpsEventsController {
public:
    std::shared_ptr<LiveOpsEvent> GetCurrentEvent() const override { return Current; }
    // Saving the id is what lets TryAddCached find the event again after the next Start. The event
    // must not be null.
    void SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& event) override {
        Current = event;
        Common->SetCurrentEventId(event->Id());
    }
    std::shared_ptr<LiveOpsEventProgress> GetProgress(int id) override {
        return Collection->GetProgress<LiveOpsEventProgress>(id);
    }
    void SetEventProgress(int id, const LiveOpsEventProgress& progress) override {
        Collection->SetProgress(id, progress);
    }
    // Leaves both traces that selection looks for: the Finished mark in the progress, read by
    // TryAddCached, and the entry in the common list, read by TryAddNew and GetPriorityEvent.
    void SetEventFinished(int id, const LiveOpsEventProgress& progress, bool) override {
        auto finished = progress;
        finished.SetCustomValue(LiveOpsEventProgress::Finished, std::nullopt);
        Collection->SetProgress(id, finished);
        Common->AddFinishedEvent(id, progress.State, 0);
        Finished.emplace_back(id, progress.State);
    }

    std::shared_ptr<LiveOpsEvent> Current;
    std::shared_ptr<Testing::StoreProgressCollection> Collection;
    std::shared_ptr<LiveOpsSubControllerCommonProgress> Common;
    // Finishes in call order, for this controller alone; Start begins with an empty list.
    std::vector<std::pair<int, State>> Finished;
};

class LiveOpsEventsPrepareTest : public Testing::LiveOpsDownloadsFixture {
protected:
    void SetUp() override {
        LiveOpsDownloadsFixture::SetUp();
        // The clock reads Now at each call and captures the fixture, so TearDown has to unset it
        // before the fixture goes away.
        Quillfern::Core::QTime::SetClock([this] { return Now; });
        RetryOnError = false;
        Make();
        // A pointer that does not own: Manager keeps the object, and the empty deleter prevents a
        // second delete.
        Shared = std::shared_ptr<LiveOpsResourceManager>(Manager.get(), [](LiveOpsResourceManager*) {});
        // Three days since install is well under OldUserSeconds, so tests start with a new player.
        // The 5 wins below meet a "levels_need" of 3 but not one of 50.
        Host->Installed = Now.AddSeconds(-3 * Day);
        Host->Won = 5;
        Host->Tutorial = true;
        Start();
    }
    void TearDown() override {
        // The sub-controllers go first, because they use the clock and the manager, which Shared
        // does not keep alive.
        Prepare.reset();
        Controller.reset();
        Quillfern::Core::QTime::SetClock({});
        Shared.reset();
        LiveOpsDownloadsFixture::TearDown();
    }
    // The sub-controllers as at a start, over the same store.
    void Start() {
        Controller = std::make_shared<TestController>();
        Controller->Collection = std::make_shared<Testing::StoreProgressCollection>(Store);
        Controller->Common = std::make_shared<LiveOpsSubControllerCommonProgress>([] { return true; });
        Controller->Common->Initialize(Store, "1.0", Host->Installed, {});
        auto data = std::make_shared<LiveOpsEventInitializationData>();
        data->ProgressCollection = Controller->Collection;
        data->ResourceManager = Shared;
        data->JsonProvider = Json;
        data->AppStateSender = Host;
        data->Awards = std::make_shared<Testing::RecordingAwards>();
        Prepare = std::make_unique<LiveOpsSubControllerEventsPrepare>([] { return true; });
        Prepare->Initialize(Controller, data, Controller->Common);
    }
    static std::string Date(const Engine::DateTime& d) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", d.Year(), d.Month(), d.Day(), d.Hour(),
                      d.Minute(), d.Second());
        return text;
    }
    // A valid event that, without a "start_date" condition, does not expire before it is started.
    // The package ids derive from the event id, so small ids do not clash: event 4 gets 40, 41 and
    // 42.
    LiveOpsEventConfig Event(int id, std::map<std::string, std::string> conditions = {}, int duration = 10 * Day) {
        LiveOpsEventConfig config;
        config.id = id;
        config.analytics_id = "event" + std::to_string(id);
        config.local_prefix = "lo";
        config.duration = duration;
        config.conditions = std::move(conditions);
        config.resource_pack = Resource(id * 10, "2026-12-01T07:00:00Z", "r");
        config.localization = Resource(id * 10 + 1, "2026-12-01T07:00:00Z", "t");
        config.level_pack = Resource(id * 10 + 2, "2026-12-01T07:00:00Z", "l");
        config.custom_awards.emplace();
        return config;
    }
    // Returns -1 when no event is current afterwards. An event that was already current stays and
    // is returned, so a fresh choice needs Start first.
    int Load(const std::vector<LiveOpsEventConfig>& events, bool changed = true) {
        LiveOpsConfig config;
        config.content = events;
        Prepare->WorkWithConfig(config, changed);
        return Controller->Current ? Controller->Current->Id() : -1;
    }
    std::vector<std::string> States(const std::string& message) {
        // Lets pending SDK work finish, so that the events are there to read.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [name, json] : Events()) {
            if (name == "liveops_state" && json.find(message) != std::string::npos) out.push_back(json);
        }
        return out;
    }

    Engine::DateTime Now{2026, 12, 27, 18, 0, 0};
    std::shared_ptr<LiveOpsResourceManager> Shared;
    std::shared_ptr<Testing::LiveOpsTestHost> Host = std::make_shared<Testing::LiveOpsTestHost>();
    std::shared_ptr<TestController> Controller;
    std::unique_ptr<LiveOpsSubControllerEventsPrepare> Prepare;
};

TEST_F(LiveOpsEventsPrepareTest, TheBestReadyEventWinsByConditionRankThenByStartDate) {
    const auto early = Date(Now.AddSeconds(-2 * Day)), late = Date(Now.AddSeconds(-Day));
    struct Case {
        const char* Name;
        std::vector<LiveOpsEventConfig> Events;
        int Chosen;
    };
    // In the third case event 3's threshold of 0 is no real condition, so it shares the fallback
    // rank with event 1 and wins the tie as the later entry.
    const Case cases[] = {
        {"earlier date first", {Event(1, {{"start_date", early}}), Event(2, {{"start_date", late}})}, 1},
        {"earlier date last", {Event(1, {{"start_date", late}}), Event(2, {{"start_date", early}})}, 2},
        {"rank 60 later in the list",
         {Event(1), Event(2, {{"levels_need", "3"}}), Event(3, {{"levels_need", "0"}})},
         3},
        {"rank beats order", {Event(1, {{"levels_need", "3"}}), Event(2, {{"start_date", early}})}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A current id saved by the previous case does no harm: TryAddCached also needs stored
        // progress, and choosing an event stores none here.
        Start();
        EXPECT_EQ(Load(c.Events), c.Chosen);
        EXPECT_EQ(Controller->Common->CurrentEventId(), c.Chosen);
        EXPECT_EQ(Prepare->Selectables().size(), c.Events.size());
    }
}

TEST_F(LiveOpsEventsPrepareTest, ANewPlayersShorterWindowEndsAnOldEventThatAnOldPlayerStillGets) {
    // The event began 9 days ago and runs for 10. A new player's window is 10 less 2 days, so it
    // closed a day ago; an old player's is still open.
    auto event = Event(4, {{"start_date", Date(Now.AddSeconds(-9 * Day))}});
    event.duration_min = 2 * Day;
    EXPECT_EQ(Load({event}), -1);
    EXPECT_EQ(Controller->Finished, (std::vector<std::pair<int, State>>{{4, State::Missed}}));
    EXPECT_EQ(States("skipped").size(), 1u);
    EXPECT_TRUE(Prepare->Selectables().empty());
    EXPECT_FALSE(Controller->Common->IsOldUser());

    // An old player: installed 20 days ago.
    Controller->Collection->DeleteAll<LiveOpsEventProgress>();
    // The common record has to go too, or event 4 would still be on the finished list and be
    // skipped.
    Store->Delete(LiveOpsSubControllerCommonProgress::SaveKey);
    Host->Installed = Now.AddSeconds(-20 * Day);
    Start();
    EXPECT_EQ(Load({event}), 4);
    EXPECT_TRUE(Controller->Common->IsOldUser());
}

TEST_F(LiveOpsEventsPrepareTest, AStartedEventWithASeenBannerStaysTwoDaysPastItsEnd) {
    // The event lasts one day and began two days ago. A seen banner stretches the window to three
    // days, so it stays; without one it is over and, being started, ends as Lost.
    auto event = Event(5, {}, Day);
    for (const bool bannerSeen : {true, false}) {
        SCOPED_TRACE(bannerSeen);
        auto progress = LiveOpsEventProgress::GetStartProgress(event);
        progress.State = State::Started;
        progress.StartTimeLong = LiveOpsTimeManager::ToLiveOpsLong(Now.AddSeconds(-2 * Day));
        if (bannerSeen) progress.SetCustomValue(LiveOpsEventProgress::BannerShown, std::nullopt);
        // Written before Start, so the new sub-controllers read it from the shared store. The
        // second pass overwrites the progress of the first.
        Controller->Collection->SetProgress(5, progress);
        Start();
        EXPECT_EQ(Load({event}), bannerSeen ? 5 : -1);
        if (!bannerSeen) {
            EXPECT_EQ(Controller->Finished, (std::vector<std::pair<int, State>>{{5, State::Lost}}));
            Sdk->WaitIdle();
            int finishes = 0;
            for (const auto& [name, json] : Events()) {
                finishes += name == "liveops_finish" && json.find("timeout") != std::string::npos;
            }
            // One finish even if the saved event is looked at twice in a load: after TryAddCached
            // has ended it, TryAddNew finds it on the finished list.
            EXPECT_EQ(finishes, 1);
            EXPECT_EQ(States("time").size(), 1u);
            EXPECT_EQ(States("hidden").size(), 0u);
        }
    }
}

TEST_F(LiveOpsEventsPrepareTest, StartEventsAreOfferedOnlyToNewPlayersWithinTheirLimits) {
    auto start = Event(6, {{"max_sessions_after_install", "3"}});
    start.start_event = true;
    // The fourth session: not offered, not finished; others are chosen.
    Host->Session = 4;
    // Session 4 exceeds the limit of 3, which refuses the start event without finishing it, so
    // event 7 is chosen.
    EXPECT_EQ(Load({start, Event(7)}), 7);
    EXPECT_TRUE(Controller->Finished.empty());
    EXPECT_FALSE(Prepare->GetSelectableById(6));

    // A launchable start event whose conditions are not reached blocks the walk.
    Host->Session = 1;
    auto gated = Event(8, {{"levels_need", "50"}});
    gated.start_event = true;
    // A new controller is needed, since event 7 is still current in the old one and would rule out
    // both a start event and a new choice.
    Start();
    // The walk starts at the back and meets event 8 first. It is launchable but needs 50 levels,
    // so the result is null although event 9 is ready.
    EXPECT_EQ(Load({Event(9), gated}), -1);
    EXPECT_TRUE(Controller->GetProgress(8)->IsCustomValue(LiveOpsEventProgress::StartEvent));

    // A player who has won an event gets no start event: it is finished as missed.
    Controller->Common->AddFinishedEvent(1, State::Won, 0);
    Controller->Collection->DeleteAll<LiveOpsEventProgress>();
    // With the session limit gone, the earlier win is what refuses the event.
    start.conditions->clear();
    EXPECT_EQ(Load({start}), -1);
    EXPECT_EQ(Controller->Finished.back(), (std::pair<int, State>{6, State::Missed}));
}

TEST_F(LiveOpsEventsPrepareTest, TheEventCurrentInAnEarlierRunComesBackAtOnce) {
    auto gated = Event(3, {{"levels_need", "50"}});
    EXPECT_EQ(Load({gated, Event(2)}), 2);
    ASSERT_EQ(Controller->Common->CurrentEventId(), 2);
    // Needed for the next run, because a saved id without stored progress does not bring an event
    // back.
    Controller->Current->StartEvent();  // stores its progress as Started

    // A new run: the stored current event is taken without conditions.
    Start();
    // Event 2 now asks for 50 levels, which the player lacks, yet it returns because TryAddCached
    // builds it without checkers. Event 3 stays in the pool, not ready.
    EXPECT_EQ(Load({Event(2, {{"levels_need", "50"}}), gated}), 2);
    EXPECT_EQ(Prepare->Selectables().size(), 2u);
    // An invalid entry is reported and skipped.
    auto broken = Event(11);
    // Without this field the config fails validation, and the report names the key.
    broken.local_prefix.reset();
    Start();
    Load({broken});
    Sdk->WaitIdle();
    bool reported = false;
    for (const auto& [name, json] : Events()) {
        reported |= name == "liveops_validation_error" && json.find("local_prefix") != std::string::npos;
    }
    EXPECT_TRUE(reported);
    EXPECT_FALSE(Prepare->GetSelectableById(11));
}

}  // namespace
}  // namespace LiveOps
