/*
 * Checks the records that LiveOpsAnalytics sends and the state table it keeps. The fixture runs it
 * over a real preference file, and its Start method imitates a restart, so tests can tell what was
 * saved from what was only in memory. Each test calls the analytics, then compares the output of
 * Sent, which returns just the records added since its previous call. Tests therefore call Sent
 * once to discard the records of their own preparation. Records are mostly compared as whole JSON
 * texts, so key order and left-out keys count too.
 */
#include "sdk/liveops/core/analytics/live_ops_analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/platform/preference_store.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace LiveOps {
namespace {

using Record = std::pair<std::string, std::string>;
using Quillfern::Native::HandledExceptionReason;

// An event of the config; without a start date unless one is given.
LiveOpsEventConfig Event(int id, const char* analyticsId, const char* startDate = nullptr, int duration = 3600) {
    // Built through JSON, so the event passes through the same conversion as a parsed config. The
    // start date sits under "conditions"; leaving it out gives an event whose end is unknown.
    nlohmann::json j = {{"id", id}, {"analytics_id", analyticsId}, {"duration", duration}};
    if (startDate) j["conditions"] = {{"start_date", startDate}};
    return j.get<LiveOpsEventConfig>();
}

// The content is set even for an empty list, which stands for a config that lists no events.
LiveOpsConfig Config(std::vector<LiveOpsEventConfig> events) {
    LiveOpsConfig config;
    config.content = std::move(events);
    return config;
}

// Keeps the store and the current event id for one test. Both are read by the analytics while the
// test runs, so the fixture has to outlive its use of them.
class LiveOpsAnalyticsTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Native::WrapperContext::Reset();
        Install();
        Start();
    }
    void TearDown() override {
        // Drops the callback that captured this fixture, along with the shared store, before the
        // fixture goes away.
        LiveOpsAnalytics::Reset();
        Quillfern::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // A new process over the same preference file.
    void Start() {
        // Values of the old store must reach the file before a new store opens it. On the first
        // call, from SetUp, there is no store yet.
        if (Store) Store->ForceSave();
        // Clears the table in memory, so rows seen after a restart can only have come from the
        // stored value.
        LiveOpsAnalytics::Reset();
        Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        Store = std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(
            std::make_shared<Quillfern::Json::StandardJsonProvider>());
        // The callback reads Current at each call, so a test may change it after Start.
        LiveOpsAnalytics::Initialize(Store, [this] { return Current; });
    }
    // The live-ops records sent since the last call, as (event, JSON text).
    std::vector<Record> Sent() {
        // Waits for the SDK to go idle before the event list is read, so that a comparison doesn't
        // run ahead of the sending.
        Sdk->WaitIdle();
        std::vector<Record> out;
        const auto all = Events();
        // Starts at the first entry not examined yet; earlier ones were returned or skipped by
        // previous calls.
        for (std::size_t i = _seen; i < all.size(); ++i) {
            const auto& [name, json] = all[i];
            // Other events of the SDK are left out, so tests can compare complete lists.
            if (name.starts_with("liveops_") || name == "game_handled_exception") out.push_back(all[i]);
        }
        // Counts skipped entries as well, otherwise they would be examined again next time.
        _seen = all.size();
        return out;
    }
    // Reads the saved value as plain text, which lets a test look at the stored JSON without the
    // table's own conversion.
    std::string StoredTable() { return Store->GetValue(LiveOpsAnalytics::SaveKey, std::string()); }

    std::shared_ptr<Quillfern::DataManagement::PrefsDataProvider> Store;
    std::optional<int> Current;

private:
    std::size_t _seen = 0;
};

// The cases share one analytics state and run in the listed order. The level finish passes level
// number -1 and expects 4, which comes from the level start before it, so these two must not be
// reordered or separated by another start.
TEST_F(LiveOpsAnalyticsTest, EachRecordCarriesItsKeysInOrder) {
    using A = LiveOpsAnalytics;
    // Some values are converted on the way: 3 * 1048576 + 1048575 bytes is sent as disk_space 3,
    // since the division drops the rest, and finished stage 0 is sent as 1. The onboarding case
    // with segment -1 has no segment_id at all. The download error sends its reason by name, the
    // validation error as the number 3.
    const std::vector<std::tuple<const char*, std::function<void()>, Record>> cases = {
        {"onboarding",
         [] { A::LiveOpsOnBoarding("a", 7, "3.2", 1); },
         {"liveops_onboarding",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","step":"3.2","total_steps":6,"segment_id":1})"}},
        {"onboarding, no segment",
         [] { A::LiveOpsOnBoarding("a", 7, "1", -1); },
         {"liveops_onboarding", R"({"id":"a","uid":7,"module_ver":"3.0.9","step":"1","total_steps":6})"}},
        {"level start",
         [] { A::LiveOpsLevelStart("a", 7, 4, A::LevelId("L9", 2), 1, 0, "3,5"); },
         {"liveops_level_start",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","level_num":4,"level_id":"L9_2","difficulty_level":1,"segment_id":0,"loc":"3,5"})"}},
        {"finish of the level started last",
         [] { A::LiveOpsLevelFinish("a", 7, -1, "L9_2", 1, 42, "3,5", "Hint:2", 0); },
         {"liveops_level_finish",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","level_num":4,"level_id":"L9_2","difficulty_level":1,"time_1s":42,"loc":"3,5","boosters":"Hint:2","segment_id":0})"}},
        {"loss of another level",
         [] { A::LiveOpsLevelLose("a", 7, 8, "L10", -1, 5, 0); },
         {"liveops_level_lose",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","level_num":8,"level_id":"L10","difficulty_level":-1,"time_1s":5,"segment_id":0})"}},
        {"popup open",
         [] { A::LiveOpsPopupOpen("a", 7, PopupType::g_event_reward, OpenPlacement::g_event_deeplink, 2); },
         {"liveops_popup_open",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","type":"g_event_reward","placement":"g_event_deeplink","segment_id":2})"}},
        {"popup close",
         [] { A::LiveOpsPopupClose("a", 7, PopupType::ge_screen, CloseAction::continue_, 2); },
         {"liveops_popup_close",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","type":"ge_screen","action":"continue","segment_id":2})"}},
        {"finish",
         [] { A::LiveOpsFinish("a", 7, LiveOpsEventType::postcard, FinishReason::timeout, 3, 2); },
         {"liveops_finish",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","type":"postcard","reason":"timeout","stage":3,"segment_id":2})"}},
        {"download error",
         [] { A::LiveopsDownloadError("a", 7, FailReason::config_error, 1.5f, "500 down"); },
         {"liveops_download_error",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","reason":"config_error","time_1s":1.5,"message":"500 down"})"}},
        {"download success",
         [] { A::LiveopsDownloadSuccess("a", 7, 12, 3 * 1048576ull + 1048575ull); },
         {"liveops_download_success", R"({"id":"a","uid":7,"module_ver":"3.0.9","time_1s":12,"disk_space":3})"}},
        {"package downloaded",
         [] { A::LiveopsPackageDownloadSuccess("a", 7, 2, 1048576, "u/1", LiveOpsResourceType::Localization, true); },
         {"liveops_package_download_success",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","time_1s":2,"disk_space":1,"url":"u/1","category":"localization","update":true})"}},
        {"stage finish",
         [] { A::LiveOpsStageFinish("a", 7, 0, 2); },
         {"liveops_stage_finish", R"({"id":"a","uid":7,"module_ver":"3.0.9","stage":1,"segment_id":2})"}},
        {"banner shown",
         [] { A::LiveOpsShowBanner("a", 7, 2, false, ""); },
         {"liveops_show_banner",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","segment_id":2,"state":"loading","type":""})"}},
        {"show loading",
         [] { A::LiveopsShowLoading("a", 7); },
         {"liveops_show_loading", R"({"id":"a","uid":7,"module_ver":"3.0.9"})"}},
        {"validation error",
         [] { A::LiveOpsValidationError("a", 7, FailReason::config_error, "bad id"); },
         {"liveops_validation_error", R"({"id":"a","uid":7,"module_ver":"3.0.9","reason":3,"message":"bad id"})"}},
        {"segment changed",
         [] { A::LiveOpsSegmentChanged("a", 7, "levels/7", 1); },
         {"liveops_segment_changed", R"({"id":"a","uid":7,"module_ver":"3.0.9","url":"levels/7","segment_id":1})"}},
        {"deep link",
         [] { A::LiveOpsDeeplink("app://liveops", true); },
         {"liveops_deeplink", R"({"url":"app://liveops","result":1,"module_ver":"3.0.9"})"}},
        {"rewards",
         [] {
             // Rewards become one text of name:amount pairs joined by commas. The next case shows
             // that an empty list still sends the record, with an empty message.
             A::LiveOpsGetReward("a", 7, {{"Hint", 3}, {"Medal", 77}});
         },
         {"liveops_get_reward", R"({"id":"a","uid":7,"module_ver":"3.0.9","message":"Hint:3,Medal:77"})"}},
        {"no rewards",
         [] { A::LiveOpsGetReward("a", 7, {}); },
         {"liveops_get_reward", R"({"id":"a","uid":7,"module_ver":"3.0.9","message":""})"}},
        {"banner click",
         [] { A::LiveopsBannerClick("a", 7, 2, 1, true, "wide"); },
         {"liveops_banner_click",
          R"({"id":"a","uid":7,"module_ver":"3.0.9","segment_id":2,"stage":1,"state":"ready","type":"wide"})"}},
    };
    // The trace prints the case name on failure, since the loop gives every case the same source
    // position.
    for (const auto& [name, send, expected] : cases) {
        SCOPED_TRACE(name);
        send();
        // Compares with a list of exactly one record, so an additional record fails the case as
        // well as a wrong one.
        EXPECT_EQ(Sent(), std::vector<Record>{expected});
    }
}

// Covers both overloads: one takes a reason and a ready message, the other takes an exception,
// reports the reason "exception" and joins the method name with the exception's text.
TEST_F(LiveOpsAnalyticsTest, HandledProblemsAreReportedAsTheModules) {
    LiveOpsAnalytics::HandledException("config", HandledExceptionReason::no_data, "reward",
                                       "reward is missing in the config. event id: 3, award value: 9");
    LiveOpsAnalytics::HandledException("resource_manager", "cache_directory", "CreateDirectory",
                                       std::runtime_error("denied"));
    const auto sent = Sent();
    // An assertion, not an expectation, because the checks below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& [name, json] : sent) {
        SCOPED_TRACE(json);
        EXPECT_EQ(name, "game_handled_exception");
        // Looks for single fragments, because these records carry further keys that the test
        // doesn't fix.
        EXPECT_NE(json.find(R"("module":"liveops")"), std::string::npos);
        EXPECT_NE(json.find(R"("version":"3.0.9")"), std::string::npos);
    }
    EXPECT_NE(sent[0].second.find(R"("reason":"no_data")"), std::string::npos);
    EXPECT_NE(sent[1].second.find(R"("reason":"exception")"), std::string::npos);
    EXPECT_NE(sent[1].second.find(R"("message":"CreateDirectory: denied")"), std::string::npos);
}

// The value 4 is cast in because no enumerator has it. The call has to throw before it sends, so
// the list of records stays empty.
TEST_F(LiveOpsAnalyticsTest, AResourceTypeOutsideTheFourIsAProgrammingError) {
    EXPECT_THROW(
        LiveOpsAnalytics::LiveopsPackageDownloadSuccess("a", 1, 0, 0, "u", static_cast<LiveOpsResourceType>(4), false),
        std::out_of_range);
    EXPECT_TRUE(Sent().empty());
}

// A plain TEST is enough, since the function only turns flags into text and needs neither SDK nor
// store.
TEST(LiveOpsAnalyticsWaitMessage, NamesTheReadinessFlagsInOrder) {
    using Flags = LiveOpsAnalytics::ReadinessFlags;
    // With every flag set, the text names download_all and validate_all in place of the single
    // download and validate flags.
    Flags all{true, true, true, true, true, true, true, true, true, true};
    // A partial set names its flags one by one, in a fixed order that doesn't depend on the order
    // of the assignments below.
    Flags some{};
    some.Selected = true;
    some.DownloadRes = true;
    some.DownloadLevels = true;
    some.ValidateBanner = true;
    const std::vector<std::pair<Flags, std::string>> cases = {
        {Flags{}, ""},
        {all, "selected,download_all,validate_all,pass_conditions"},
        {some, "selected,download_res,download_levels,validate_banner"},
    };
    for (const auto& [flags, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(LiveOpsAnalytics::EventToToAnalyticsStates(flags), expected);
    }
}

// Goes through the first pass of ConfigUpdated: two unknown ids give two "new" records, and the
// same config gives none afterwards, with or without a restart.
TEST_F(LiveOpsAnalyticsTest, NewEventsAreReportedOnceAndRememberedAcrossRuns) {
    const auto config = Config({Event(1, "one", "2020-01-01T00:00:00Z"), Event(2, "two")});
    LiveOpsAnalytics::ConfigUpdated(Store, config, false);
    EXPECT_EQ(Sent(),
              (std::vector<Record>{
                  {"liveops_state", R"({"id":"one","uid":1,"module_ver":"3.0.9","state":"new","segment_id":0})"},
                  {"liveops_state", R"({"id":"two","uid":2,"module_ver":"3.0.9","state":"new","segment_id":0})"},
              }));
    const auto& events = LiveOpsAnalytics::EventStates().Events;
    ASSERT_EQ(events.size(), 2u);
    // The start at midnight plus the default 3600 seconds gives 01:00:00 on the same day. The
    // second event has no start date, so its end stays 0.
    EXPECT_EQ(events[0].FinishDate, 20200101010000);
    EXPECT_EQ(events[1].FinishDate, 0);
    const std::string stored = StoredTable();
    // Shows that ConfigUpdated itself handed the table to the store, before any restart forces a
    // save.
    EXPECT_NE(stored.find(R"("Uid":2)"), std::string::npos) << stored;

    // The same list again, now and after a restart: nothing new to say.
    LiveOpsAnalytics::ConfigUpdated(Store, config, false);
    EXPECT_TRUE(Sent().empty());
    Start();
    // Checked before the next ConfigUpdated, so both rows must have come from the file and not
    // from the config.
    EXPECT_EQ(LiveOpsAnalytics::EventStates().Events.size(), 2u);
    LiveOpsAnalytics::ConfigUpdated(Store, config, false);
    EXPECT_TRUE(Sent().empty());
}

// Compares an event whose end has passed with one that has no known end; both are active when the
// list becomes empty.
TEST_F(LiveOpsAnalyticsTest, AnEventThatLeftTheServicesListIsWalkedToDisappeared) {
    LiveOpsAnalytics::ConfigUpdated(Store, Config({Event(1, "one", "2020-01-01T00:00:00Z"), Event(2, "two")}), false);
    // Raises the row from new to active and sets segment 3, which the later records must repeat.
    LiveOpsAnalytics::LiveOpsState("one", 1, AnalyticsEventState::state_active, 3, "");
    LiveOpsAnalytics::LiveOpsState("two", 2, AnalyticsEventState::state_active, 0, "");
    (void)Sent();

    // From the cache: nothing is walked.
    LiveOpsAnalytics::ConfigUpdated(Store, Config({}), true);
    // The cached list is empty too, yet no row is reported or retired.
    EXPECT_TRUE(Sent().empty());

    // Event 1 ended in 2020 and isn't current, so it sends completed, finished and disappeared in
    // one call. Event 2 has end 0, so it sends its unchanged state once.
    LiveOpsAnalytics::ConfigUpdated(Store, Config({}), false);
    const std::string one = R"({"id":"one","uid":1,"module_ver":"3.0.9",)";
    const std::string two = R"({"id":"two","uid":2,"module_ver":"3.0.9",)";
    const std::vector<Record> walked = {
        {"liveops_state", one + R"("state":"completed","segment_id":3,"message":"time"})"},
        {"liveops_state", one + R"("state":"finished","segment_id":3,"message":"hidden"})"},
        {"liveops_state", one + R"("state":"disappeared","segment_id":3,"message":"completed"})"},
        {"liveops_state", two + R"("state":"active","segment_id":0,"message":"unpublished"})"},
    };
    EXPECT_EQ(Sent(), walked);
    Start();
    // Read after a restart, so the final state must have been saved and not just sent.
    EXPECT_EQ(LiveOpsAnalytics::EventStates().Events.at(0).State, AnalyticsEventState::state_disappeared);

    // The one without an end is reported again at every list from the service.
    LiveOpsAnalytics::ConfigUpdated(Store, Config({}), false);
    // Event 1 is already disappeared and stays silent; only the last record of the walk, that of
    // event 2, comes again.
    EXPECT_EQ(Sent(), (std::vector<Record>{walked.back()}));
}

// Shows the two ways to reach disappeared without completed and finished: being the current event,
// or having an end still ahead.
TEST_F(LiveOpsAnalyticsTest, TheCurrentOrUnfinishedEventDisappearsWithoutItsEnd) {
    LiveOpsAnalytics::ConfigUpdated(
        Store, Config({Event(1, "one", "2020-01-01T00:00:00Z"), Event(2, "two", "2999-01-01T00:00:00Z")}), false);
    LiveOpsAnalytics::LiveOpsState("one", 1, AnalyticsEventState::state_active, 0, "");
    (void)Sent();
    // Makes event 1 current before the list empties. Without this it would send the two
    // intermediate records as well.
    Current = 1;
    // Event 1 goes straight from active to disappeared but says "completed", because its end has
    // passed. Event 2 ends in 2999, so it says "unpublished", and it still has segment -1 because
    // no state call ever set one.
    LiveOpsAnalytics::ConfigUpdated(Store, Config({}), false);
    EXPECT_EQ(
        Sent(),
        (std::vector<Record>{
            {"liveops_state",
             R"({"id":"one","uid":1,"module_ver":"3.0.9","state":"disappeared","segment_id":0,"message":"completed"})"},
            {"liveops_state",
             R"({"id":"two","uid":2,"module_ver":"3.0.9","state":"disappeared","segment_id":-1,"message":"unpublished"})"},
        }));
}

// Separates what is stored from what is sent: the row keeps the higher state, the record shows the
// one passed in.
TEST_F(LiveOpsAnalyticsTest, StatesOnlyRiseButAreAlwaysSent) {
    // The uid has no row yet, so this call creates one without any config.
    LiveOpsAnalytics::LiveOpsState("a", 5, AnalyticsEventState::state_active, 1, "");
    // Wait (10) is below active (20), so only the changed segment makes the row change.
    LiveOpsAnalytics::LiveOpsState("a", 5, AnalyticsEventState::state_wait, 2, "selected");
    const auto& entry = LiveOpsAnalytics::EventStates().Events.at(0);
    EXPECT_EQ(entry.State, AnalyticsEventState::state_active);
    EXPECT_EQ(entry.SegmentId, 2);
    EXPECT_EQ(
        Sent().back(),
        (Record{"liveops_state",
                R"({"id":"a","uid":5,"module_ver":"3.0.9","state":"wait","segment_id":2,"message":"selected"})"}));

    // The start fills in the end once and takes the segment.
    LiveOpsAnalytics::LiveOpsStarted("a", 5, LiveOpsEventType::map, 3, 20300101000000);
    // The second start offers a later end, which must be ignored because the first one has already
    // filled it in.
    LiveOpsAnalytics::LiveOpsStarted("a", 5, LiveOpsEventType::map, 3, 20400101000000);
    EXPECT_EQ(Sent().back(),
              (Record{"liveops_start", R"({"id":"a","uid":5,"module_ver":"3.0.9","type":"map","segment_id":3})"}));
    // The restart proves that the end and the segment taken from the start were saved.
    Start();
    const auto& stored = LiveOpsAnalytics::EventStates().Events.at(0);
    EXPECT_EQ(stored.FinishDate, 20300101000000);
    EXPECT_EQ(stored.SegmentId, 3);
}

}  // namespace
}  // namespace LiveOps
