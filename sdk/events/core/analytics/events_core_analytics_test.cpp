/*
 * Calls the static analytics functions and compares what reaches the native SDK log as exact text:
 * an event name and a JSON object of parameters. A table-driven test sends one case at a time,
 * then uses Take to read the lines logged since the previous read, so the cases share one fixture
 * without mixing. Two smaller tests cover caller-supplied extra parameters and the mapping of
 * availability flags to words. The JSON is compared as a string, so key order, quoting and number
 * format all count, and changing any of them in the analytics code breaks these tests.
 */
#include "sdk/events/core/analytics/events_core_analytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using A = EventsCoreAnalytics;
using Event = std::pair<std::string, std::string>;

// A play request as the event types hand it to the level events.
struct PlayRequest {
    // This type is declared only in the test, so the level calls must accept it generically and
    // rely on its member names. LevelNum, LevelId and Difficulty come out as level_num, level_id
    // and difficulty_level.
    std::uint32_t EventId = 0;
    std::string EventAnalyticsId;
    std::uint32_t LevelNum = 0;
    std::string LevelId;
    std::uint32_t Difficulty = 0;
};

// Offers the three methods the availability call can ask for; the name and version become lo_type
// and module_ver.
struct EventType {
    bool enabled = true;
    std::string EventTypeName() const { return "quest"; }
    std::string Version() const { return "2.0.0"; }
    bool IsEnabled() const { return enabled; }
};

// The reward claim below writes the enumerator's name and not its number: Coins with 100 becomes
// "Coins:100".
enum class RewardType { Hints = 1, Coins = 2, Custom = 3 };
// Levels is sent as the lower-case word "levels" under category, so the text depends on the
// enumerator's name.
enum class PackageType : std::uint32_t { Banner = 1, Resources = 2, Localization = 3, Levels = 4 };

class EventsCoreAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    // The override replaces the base version, so it has to run the base set-up itself before
    // installing.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // The analytics lines the stand-in SDK wrote since the last call.
    std::vector<Event> Take() {
        // Events() returns the whole log from the start of the test, not just the new part.
        auto all = Events();
        // Skips the lines already handed out: with 3 seen and 4 in the log, only the fourth is
        // copied. This relies on the log never shrinking, or the start would lie past the end.
        std::vector<Event> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }
    // Number of log lines already returned by Take. GoogleTest builds a new fixture for each test,
    // so it starts at 0 every time.
    std::size_t _seen = 0;
};

// Built by a lambda that is called at once, so the object can be const although Url and Time are
// set after construction. Time appears as time_1s 12 in the download success case, and Url is the
// address reported there and in the download error.
const AnalyticsEventMeta Meta = [] {
    AnalyticsEventMeta m("quest_5", 5, "quest", "2.0.0");
    m.Url = "http://cdn/a.pkg";
    m.Time = 12;
    return m;
}();
// The same four identity values as Meta but with no address or time, for the overloads that take
// an identity. Both forms therefore expect the same id, uid, lo_type and module_ver.
const A::Identity Separate{"quest_5", 5, "quest", "2.0.0"};

// Each operation's exact event: name, keys in order and value forms.
TEST_F(EventsCoreAnalyticsTest, EveryEventGoesOutWithItsKeysInOrder) {
    const PlayRequest play{5, "quest_5", 3, "lvl_3", 2};
    const AnalyticsTextMap boosters{{"joker", "1"}, {"undo", "0"}};
    // The call is wrapped in a function so that nothing is sent while the table is built; each
    // event is logged only when the loop reaches its case.
    struct Case {
        const char* name;
        std::function<void()> send;
        Event expected;
    };
    // Absent values do not all behave alike. In the handled errors, an empty object and a missing
    // message drop their keys, while a missing source stays as "". A missing placement, state or
    // message elsewhere is also "", but a missing banner type becomes "standard". The two finish
    // calls take segment and stage in opposite order: (3, 7) with a meta and (7, 3) with separate
    // values both give stage 7 and segment_id 3.
    const Case cases[] = {
        {"handled error of the framework, empty object and no message",
         [] { A::GameHandledExceptionInternal("master_config", ExceptionReason::parse_error, "", std::nullopt); },
         {"game_handled_exception",
          R"({"module":"events.core","version":"1.12.0","source":"master_config","reason":"parse_error"})"}},
        {"handled error of an event type",
         [] { A::GameHandledException("quest", "2.0.0", std::nullopt, "custom", "file", "gone"); },
         {"game_handled_exception",
          R"({"module":"quest","version":"2.0.0","source":"","reason":"custom","object":"file","message":"gone"})"}},
        {"screen by kinds",
         [] { A::Screen(Meta, EventScreenType::g_event_win, OpenPlacement::g_startscreen, 4); },
         {"lo_screen",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","type":"g_event_win","placement":"g_startscreen","segment_id":4,"module_ver":"2.0.0"})"}},
        {"alert popup screen, null placement",
         [] { A::Screen(Separate, EventsAlertPopupType::NoInternet, std::nullopt, 0); },
         {"lo_screen",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","type":"g_event_no_connection","placement":"","segment_id":0,"module_ver":"2.0.0"})"}},
        {"screen action",
         [] { A::ScreenAction(Meta, "ge_screen", ScreenActionType::continue_, 1); },
         {"lo_screen_action",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","type":"ge_screen","action":"continue","segment_id":1,"module_ver":"2.0.0"})"}},
        {"download error with the meta's address",
         [] { A::DownloadError(Meta, "banner_1", "TimeOut", std::nullopt, std::nullopt); },
         {"lo_download_error",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","object":"banner_1","reason":"TimeOut","message":"","url":"http://cdn/a.pkg","module_ver":"2.0.0"})"}},
        {"download error of the framework",
         [] { A::DownloadError("cdn", "ResponseCode", "500", "http://host/api/v2/coord"); },
         {"lo_download_error",
          R"({"id":"","uid":0,"lo_type":"events.core","object":"cdn","reason":"ResponseCode","message":"500","url":"http://host/api/v2/coord","module_ver":"1.12.0"})"}},
        {"validation error",
         [] { A::ValidationError(Separate, "levels", "crc"); },
         {"lo_validation_error",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","object":"levels","message":"crc","module_ver":"2.0.0"})"}},
        {"download success of a levels update",
         [] { A::DownloadSuccess(Meta, 512.5f, PackageType::Levels, true); },
         {"lo_package_download_success",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","time_1s":12,"disk_space":512.5,"url":"http://cdn/a.pkg","category":"levels","update":"true","module_ver":"2.0.0"})"}},
        {"show loading",
         [] { A::ShowLoading(Meta); },
         {"lo_show_loading", R"({"id":"quest_5","uid":5,"lo_type":"quest","module_ver":"2.0.0"})"}},
        {"state",
         [] { A::EventStateChanged(Meta, EventState::new_, 2, std::nullopt); },
         {"lo_state",
          R"({"state":"new","id":"quest_5","uid":5,"lo_type":"quest","segment_id":2,"message":"","module_ver":"2.0.0"})"}},
        {"banner shown without a type",
         [] { A::ShowBanner(Separate, 1, "active", std::nullopt); },
         {"lo_show_banner",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":1,"state":"active","type":"standard","module_ver":"2.0.0"})"}},
        {"banner clicked, compact",
         [] { A::ClickBanner(Separate, 1, std::nullopt, "compact"); },
         {"lo_banner_click",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":1,"state":"","type":"compact","module_ver":"2.0.0"})"}},
        {"deep link refused, no id",
         [] {
             // A missing id is sent as an empty string and the uid 0 is kept. The refusal goes out
             // as the number 0, unlike the update flag of the download success, which is the
             // string "true".
             A::Deeplink({std::nullopt, 0, "quest", "2.0.0"}, "app://e?eventid=9", false);
         },
         {"lo_deeplink",
          R"({"id":"","uid":0,"lo_type":"quest","url":"app://e?eventid=9","result":0,"module_ver":"2.0.0"})"}},
        {"onboarding",
         [] { A::Onboarding(Separate, "GeScreen", OnboardingTotalSteps); },
         {"lo_onboarding",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","step":"GeScreen","total_steps":6,"module_ver":"2.0.0"})"}},
        {"start",
         [] { A::EventStart(Meta, 3); },
         {"lo_start", R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":3,"module_ver":"2.0.0"})"}},
        {"restart",
         [] { A::EventRestart(Separate, 3, 2); },
         {"lo_restart",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":3,"attempt_num":2,"module_ver":"2.0.0"})"}},
        {"finish with a meta: reason, segment, stage",
         [] { A::EventFinish(Meta, EventFinishReason::time, 3, 7); },
         {"lo_finish",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","reason":"time","stage":7,"segment_id":3,"module_ver":"2.0.0"})"}},
        {"finish with separate values: reason, stage, segment",
         [] { A::EventFinish(Separate, "win", 7, 3); },
         {"lo_finish",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","reason":"win","stage":7,"segment_id":3,"module_ver":"2.0.0"})"}},
        {"level start",
         [&] { A::LevelStart(play, Meta, 1, 2); },
         {"lo_level_start",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","level_num":3,"level_id":"lvl_3","segment_id":1,"stage":2,"difficulty_level":2,"module_ver":"2.0.0"})"}},
        {"level finish with boosters",
         [&] { A::LevelFinish(play, Meta, 95, 1, 2, &boosters); },
         {"lo_level_finish",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","time_1s":95,"level_num":3,"level_id":"lvl_3","boosters":"joker:1,undo:0","segment_id":1,"stage":2,"difficulty_level":2,"module_ver":"2.0.0"})"}},
        {"level lose without boosters",
         [&] { A::LevelLose(play, Meta, 40, 1, 2); },
         {"lo_level_lose",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","time_1s":40,"level_num":3,"level_id":"lvl_3","boosters":"","segment_id":1,"stage":2,"difficulty_level":2,"module_ver":"2.0.0"})"}},
        {"stage finish",
         [] { A::StageFinish(Meta, 30, 1, 4); },
         {"lo_stage_finish",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","time_1s":30,"segment_id":1,"stage":4,"module_ver":"2.0.0"})"}},
        {"reward claim with an award and coins",
         [] {
             // The award id comes first as "award:7", then the map's entry by name, joined with a
             // comma into the single message "award:7,Coins:100".
             A::RewardClaim(Meta, 30, 1, 7u, std::map<RewardType, std::uint32_t>{{RewardType::Coins, 100}});
         },
         {"lo_reward_claim",
          R"({"id":"quest_5","uid":5,"lo_type":"quest","time_1s":30,"segment_id":1,"message":"award:7,Coins:100","module_ver":"2.0.0"})"}},
        {"widget",
         [] { A::WidgetShow(Meta); },
         {"lo_widget", R"({"id":"quest_5","uid":5,"lo_type":"quest","module_ver":"2.0.0"})"}},
        {"widget action",
         [] { A::WidgetAction(Meta, WidgetActionType::open); },
         {"lo_widget_action", R"({"id":"quest_5","uid":5,"lo_type":"quest","action":"open","module_ver":"2.0.0"})"}},
        {"progress",
         [] { A::ProgressChanged(Meta, 2); },
         {"lo_progress", R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":2,"module_ver":"2.0.0"})"}},
    };
    for (const auto& c : cases) {
        // A failed EXPECT does not stop the loop, so the trace tells which case a failure belongs
        // to.
        SCOPED_TRACE(c.name);
        c.send();
        // Comparing the whole list also catches a call that logs nothing or logs twice. Take moves
        // its mark forward even when the comparison fails, so one bad case does not spoil the
        // next.
        EXPECT_EQ(Take(), std::vector<Event>{c.expected});
    }
}

TEST_F(EventsCoreAnalyticsTest, ExtrasNeverReplaceAFixedParameterAndFollowModuleVersion) {
    // The extra uid 99 is dropped because the event already has uid 5. The other two follow
    // module_ver in the order given, the text quoted and the integer bare.
    A::EventStart(Meta, 3, {{"uid", std::int64_t{99}}, {"source", std::string("push")}, {"n", std::uint64_t{1}}});
    EXPECT_EQ(
        Take(),
        (std::vector<Event>{
            {"lo_start",
             R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":3,"module_ver":"2.0.0","source":"push","n":1})"}}));
}

TEST_F(EventsCoreAnalyticsTest, AvailabilityNamesTheTypesRestrictions) {
    struct Case {
        // The last two flags are passed straight to the call; the first sets up the event type.
        bool enabled, newEventsAllowed, temporarilyDisabled;
        const char* state;
        const char* result;
    };
    // A disabled type reports "off" even when it is also temporarily disabled, as the first row
    // shows; the temporary flag gives "off_temp" only for an enabled type. The result follows
    // newEventsAllowed alone: true gives "on", false gives "off".
    const Case cases[] = {
        {false, true, true, "off", "on"},
        {true, true, true, "off_temp", "on"},
        {true, false, false, "on", "off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        A::AvailabilityChanged(EventType{c.enabled}, c.newEventsAllowed, c.temporarilyDisabled);
        // The expected JSON is spliced around the two words of the row. The first piece must be a
        // std::string, since two character literals or pointers cannot be joined with +.
        EXPECT_EQ(
            Take(),
            (std::vector<Event>{{"lo_availability", std::string(R"({"lo_type":"quest","state":")") + c.state +
                                                        R"(","result":")" + c.result + R"(","module_ver":"2.0.0"})"}}));
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
