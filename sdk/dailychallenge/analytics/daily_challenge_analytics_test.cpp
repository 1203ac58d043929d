/*
 * Checks the exact name and parameter text of the events sent by the analytics methods. The
 * fixture extends the native SDK one and fixes the clock; a table-driven test then runs the send
 * call of each case, waits for the SDK to go idle and compares the newest recorded event with the
 * expected pair. A case is judged by the growth of the event list and its last entry. Parameters
 * are compared as one string, so key order, quoting and number format all matter.
 */
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "sdk/core/q_time.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::DailyChallenge {
namespace {

using A = DailyChallengeAnalytics;
using Event = std::pair<std::string, std::string>;
using Engine::DateTime;

// Today is fixed at 10 April 2024 so that day, day_diff, month_diff and available come out the
// same on each run. Moving that date means reworking the expected calendar play events.
class DailyChallengeAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        // The time is 15:30 and not midnight, so the cases also show that today is reduced to a
        // plain date. Otherwise the deal of 10 April would not compare equal to it and would be
        // reported as past.
        Core::QTime::SetClock([] { return DateTime(2024, 4, 10, 15, 30); });
    }
    void TearDown() override {
        // Replaces the fixed clock before the base fixture is torn down. The clock is set through
        // a static call and not held by the fixture object, so it could otherwise carry over into
        // later tests.
        Core::QTime::SetClock({});
        NativeSdkFixture::TearDown();
    }
};

// Each operation's exact event: name, keys in order and value forms.
TEST_F(DailyChallengeAnalyticsTest, EveryEventGoesOutWithItsKeysInOrder) {
    // `send` is a closure so that nothing is sent while the table is being built; the call happens
    // inside the loop, between the two readings of the event list. `expected` pairs the event name
    // with its parameters as JSON text.
    struct Case {
        const char* name;
        std::function<void()> send;
        Event expected;
    };
    // Declared ahead of the table because the lose screen case captures it by reference, so it has
    // to stay alive until the loop has run that case.
    const std::vector<std::string> widgets = {"streak", "cups"};
    // The three calendar play rows cover the three deal states. With 3 of April's 30 days
    // completed, progress is 0.10; with 10 it is 0.33. The 31 March row shows that month_diff
    // counts calendar months, since it is -1 although the dates are 10 days apart. Values handed
    // over as numbers stand unquoted, as in "id":17 and "issue":0.25, while those turned into text
    // first are quoted, as in "count":"2".
    const Case cases[] = {
        {"calendar from the banner, local content",
         [] { A::DailyChallengeCalendarShow(ShowCalendarPlacement::banner, LoadingState::local); },
         {"dc_calendar_show", R"({"from":"banner","state":"","module_ver":"3.2.2"})"}},
        {"calendar info",
         [] { A::DailyChallengeCalendarInfoShow(); },
         {"dc_calendar_info_show", R"({"module_ver":"3.2.2"})"}},
        {"month shown by swipe",
         [] { A::DailyChallengeMonthShow(DateTime(2024, 3, 1), CalendarMoving::swipe); },
         {"dc_calendar_month_show", R"({"month":"2024_03","by":"swipe","module_ver":"3.2.2"})"}},
        {"yesterday's half-played deal from the calendar",
         [] { A::DailyChallengeCalendarPlay(DateTime(2024, 4, 9), 0.5F, PlayClickSource::calendar, 3, "12", "dc_1"); },
         {"dc_calendar_play",
          R"({"day":"past","day_diff":"-1","month":"2024_04-01","month_diff":"0","state":"inprogress","progress":"0.10","available":"0.33","user_level":"12","level_id":"dc_1","source":"calendar","type":"start","module_ver":"3.2.2"})"}},
        {"today's completed deal replayed from the banner",
         [] { A::DailyChallengeCalendarPlay(DateTime(2024, 4, 10), 1.0F, PlayClickSource::banner, 10, "3", "x"); },
         {"dc_calendar_play",
          R"({"day":"current","day_diff":"0","month":"2024_04-01","month_diff":"0","state":"completed","progress":"0.33","available":"0.33","user_level":"3","level_id":"x","source":"banner","type":"restart","module_ver":"3.2.2"})"}},
        {"new deal of last month from the lose screen",
         [] { A::DailyChallengeCalendarPlay(DateTime(2024, 3, 31), 0.0F, PlayClickSource::lose_screen, 0, "", ""); },
         {"dc_calendar_play",
          R"({"day":"past","day_diff":"-10","month":"2024_03-01","month_diff":"-1","state":"new","progress":"0.00","available":"1.00","user_level":"","level_id":"","source":"lose_screen","type":"start","module_ver":"3.2.2"})"}},
        {"cup got",
         [] { A::DailyChallengeCupGot(2, -1, "2024_03", "7"); },
         {"dc_calendar_cupGot",
          R"({"count":"2","month_diff":"-1","month":"2024_03","user_level":"7","module_ver":"3.2.2"})"}},
        {"catalog failed",
         [] { A::DailyChallengeDownloadCatalogFinished(1701388800, 1711929600, false, "Timeout"); },
         {"dc_download_catalog_finish",
          R"({"from":"2023_12","to":"2024_04","success":0,"error":"Timeout","module_ver":"3.2.2"})"}},
        {"catalog done",
         [] { A::DailyChallengeDownloadCatalogFinished(1701388800, 1701388800, true, "ignored"); },
         {"dc_download_catalog_finish",
          R"({"from":"2023_12","to":"2023_12","success":1,"error":"","module_ver":"3.2.2"})"}},
        {"pack start",
         [] { A::DailyChallengeDownloadPackStart(17); },
         {"dc_download_pack_start", R"({"id":17,"module_ver":"3.2.2"})"}},
        {"pack finish",
         [] { A::DailyChallengeDownloadPackFinish(17, true, ""); },
         {"dc_download_pack_finish", R"({"id":17,"success":1,"error":"","module_ver":"3.2.2"})"}},
        {"banner ready",
         [] { A::DailyChallengeBanner(LoadingState::ready); },
         {"dc_banner", R"({"state":"ready","module_ver":"3.2.2"})"}},
        {"no content",
         [] { A::DailyChallengeNoContent(PopupReason::incorrect_date); },
         {"dc_no_content", R"({"reason":"incorrect_date","module_ver":"3.2.2"})"}},
        {"deletion error cut to 32 characters",
         [] {
             // DeleteFile prints as 4, so "4:" takes 2 of the 32 characters and the first 30 of
             // the context remain, ending at "fil". The next row covers a message that needs no
             // cut.
             A::DailyChallengeError(ErrorCode::DeleteFile, "/data/save/ops/ModuleData::filesystem_error",
                                    ErrorType::os);
         },
         {"dc_error", R"({"type":"os","message":"4:/data/save/ops/ModuleData::fil","module_ver":"3.2.2"})"}},
        {"short error",
         [] { A::DailyChallengeError(ErrorCode::RequestFailed, "x", ErrorType::dc_content); },
         {"dc_error", R"({"type":"dc_content","message":"10:x","module_ver":"3.2.2"})"}},
        {"lose screen with widgets",
         [&] { A::DailyChallengeLoseScreen(widgets, 0.25F, "dc_2", DateTime(2024, 3, 1), SelectedDay::past, -5); },
         {"dc_lose_screen",
          R"({"type":"widget","issue":0.25,"widgets":"streak/cups","level_id":"dc_2","month":"2024-03-01","day":"past","day_diff":"-5","module_ver":"3.2.2"})"}},
        {"win screen without widgets",
         [] { A::DailyChallengeWinScreen(std::nullopt, "dc_3", DateTime(2024, 4, 1), SelectedDay::current, 0); },
         {"dc_win_screen",
          R"({"type":"default","widgets":"","level_id":"dc_3","month":"2024-04-01","day":"current","day_diff":"0","module_ver":"3.2.2"})"}},
        {"lose screen closed, empty list",
         [] { A::DailyChallengeLoseScreenClose(std::vector<std::string>{}, LoseScreenAction::calendar); },
         {"dc_lose_screen_close", R"({"type":"default","action":"calendar","module_ver":"3.2.2"})"}},
        {"toast",
         [] { A::DailyChallengeToastShow(ToastScreen::cup, DailyChallengeToastType::offline); },
         {"dc_toast_show", R"({"screen":"cup","type":"offline","module_ver":"3.2.2"})"}},
        {"handled error without object and message",
         [] { Analytics::SendGameHandledException("ModuleData", GameHandledException::parse_error); },
         {"game_handled_exception",
          R"({"module":"dailychallenge","version":"3.2.2","source":"ModuleData","reason":"parse_error"})"}},
        {"handled error with object and message",
         [] {
             // Both optional arguments are given, so both keys follow "reason". The row before
             // leaves them out and expects the keys to be absent, not empty.
             Analytics::SendGameHandledException("CacheManagerData", GameHandledException::write_exception, "file",
                                                 "disk full");
         },
         {"game_handled_exception",
          R"({"module":"dailychallenge","version":"3.2.2","source":"CacheManagerData","reason":"write_exception","object":"file","message":"disk full"})"}},
    };
    for (const auto& c : cases) {
        // The cases share one test, so the name is attached to a failure message to tell which row
        // it came from.
        SCOPED_TRACE(c.name);
        // Counting from here keeps events recorded earlier from affecting the check.
        const auto before = Events().size();
        c.send();
        // The list is read after the SDK has gone idle, so an event still being processed is not
        // missed.
        Sdk->WaitIdle();
        const auto events = Events();
        // Requires exactly one more event, so a lost send and a doubled one both fail. ASSERT
        // leaves the test at once, which keeps back() from being called on an empty list; the
        // cases after a failed count then do not run.
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back(), c.expected);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
