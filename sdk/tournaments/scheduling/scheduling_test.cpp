/*
 * Tests the server clock, the retry plan for failed requests and the timer that sends the next
 * request. The device clock is a number the fixture feeds into QTime, while the scheduler's wait
 * passes by stepping a frame pump, so the two move independently. The clock object is the shared
 * state: a failure or a helper writes the next-update delay into it, and the scheduler reads that
 * delay when it plans a request.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/frame_pump.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/q_time.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/scheduling/backend_error_response_controller.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/scheduling/tournaments_request_scheduler.h"

namespace Quillfern::Tournaments {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The device clock set by the test (unix seconds).
class SchedulingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::MainThreadDispatcher::Clear();
        // The lambda reads Device through this at each call, so a test moves time just by changing
        // the field. Device is in seconds and is turned into milliseconds here.
        Core::QTime::SetClock([this] { return Engine::DateTime::FromUnixMilliseconds(Device * 1000).ToLocalTime(); });
    }
    void TearDown() override {
        // The installed clock points at this fixture, so it has to be taken out before the fixture
        // is destroyed.
        Core::QTime::SetClock({});
        Core::MainThreadDispatcher::Clear();
    }
    static Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

    std::int64_t Device = 1'800'000'000;
    TimeStampController Clock;
};

// With Device at D, a report of D - 100 stores an offset of 100. After 50 more seconds the device
// reads D + 50 and the server clock D - 50, which is the new Device minus 100.
TEST_F(SchedulingTest, TheServerClockFollowsTheLastReportAndKeepsTheNextUpdateDelay) {
    EXPECT_EQ(Clock.ServerTimeStamp(), Device);
    int raised = 0;
    auto subscription = Clock.OnTimestamp.Subscribe([&] { ++raised; });
    Clock.UpdateTimeStamp(Device - 100);
    EXPECT_TRUE(Clock.HasServerTimeStamp());
    EXPECT_EQ(raised, 1);
    Device += 50;
    EXPECT_EQ(Clock.ServerTimeStamp(), Device - 100);
    EXPECT_EQ(Clock.ApplyServerTimeStamp(Device + 10), Device - 90);
    Clock.ResetTimeStamp();
    EXPECT_FALSE(Clock.HasServerTimeStamp());
    EXPECT_EQ(Clock.ServerTimeStamp(), Device - 100);

    Clock.UpdateNextUpdateTimeStamp(Clock.ServerTimeStamp() + 3600);
    Device += 600;
    EXPECT_EQ(Clock.GetNextRequestDelay(), 3600);  // not aged
}

// The retry plan: which failures run the retry, with what count and which
// next-update delay. Draws give the low end of their range, and record it.
TEST_F(SchedulingTest, FailuresFollowTheRetryPlan) {
    struct Case {
        const char* Name;
        std::optional<Backend::ResponseHeaders> Headers;
        int StartRetry;
        bool Retried;
        int RetryAfter;
        std::vector<std::pair<int, int>> Draws;
        std::int64_t Delay;  // seconds; 7 is the delay from before the failure
        int Code;
    };
    // No server report is made in this test and Device stays fixed, so this time is 600 seconds
    // ahead of the server clock in each case.
    const std::string at600 = std::to_string(Device + 600);
    // Draws are in minutes and delays in seconds: the first timeout draws from {3, 6}, gets 3 and
    // stores 3 * 60 = 180. A 500 or 302 without a usable time goes straight to count 3, with 300 *
    // 60 = 18000. A 429 with a time draws nothing and sets the count back to 0, whereas a 302 with
    // the same time leaves count and delay alone and runs no retry.
    const std::vector<Case> cases{
        {"not sent", std::nullopt, 1, true, 1, {}, 7, -1},
        {"no code", Backend::ResponseHeaders{{"Other", "1"}}, 1, true, 1, {}, 7, -1},
        {"code not a number", Backend::ResponseHeaders{{"responseCode", "5x"}}, 0, true, 0, {}, 7, -1},
        {"timeout, first", Backend::ResponseHeaders{{"responseCode", "0"}}, 0, true, 1, {{3, 6}}, 180, 0},
        {"502, second", Backend::ResponseHeaders{{"responseCode", "502"}}, 1, true, 2, {{10, 16}}, 600, 502},
        {"504, third", Backend::ResponseHeaders{{"responseCode", "504"}}, 2, true, 3, {{300, 360}}, 18000, 504},
        {"timeout, used up", Backend::ResponseHeaders{{"responseCode", "0"}}, 3, false, 3, {}, 7, 0},
        {"500 without a time", Backend::ResponseHeaders{{"responseCode", "500"}}, 0, true, 3, {{300, 360}}, 18000, 500},
        {"500 with a bad time",
         Backend::ResponseHeaders{{"responseCode", "500"}, {"X-Quill-Update-Time", "soon"}},
         1,
         true,
         3,
         {{300, 360}},
         18000,
         500},
        {"302 without a time", Backend::ResponseHeaders{{"responseCode", "302"}}, 0, true, 3, {{300, 360}}, 18000, 302},
        {"429 with a time",
         Backend::ResponseHeaders{{"responseCode", "429"}, {"X-Quill-Update-Time", at600}},
         2,
         true,
         0,
         {},
         600,
         429},
        {"302 with a time",
         Backend::ResponseHeaders{{"responseCode", "302"}, {"X-Quill-Update-Time", at600}},
         2,
         false,
         2,
         {},
         7,
         302},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::pair<int, int>> draws;
        BackendErrorResponseController errors(Clock, [&](std::int32_t low, std::int32_t high) {
            draws.emplace_back(low, high);
            return low;
        });
        for (int i = 0; i < c.StartRetry; ++i) errors.DefaultRetry({});
        draws.clear();
        // Written after the setup retries, so that whatever delay they leave is overwritten. A
        // result of 7 then shows that the failure itself did not touch the delay.
        Clock.UpdateNextUpdateTimeStamp(Clock.ServerTimeStamp() + 7);
        int retries = 0;
        errors.RegisterFail(BytesOf("down"), c.Headers ? &*c.Headers : nullptr, [&] { ++retries; });
        EXPECT_EQ(retries, c.Retried ? 1 : 0);
        EXPECT_EQ(errors.CurrentRetry(), c.RetryAfter);
        EXPECT_EQ(draws, c.Draws);
        EXPECT_EQ(Clock.GetNextRequestDelay(), c.Delay);
        EXPECT_EQ(errors.LastErrorCode(), c.Code);
    }
}

// The controller uses its own draws here, so each count is sampled 40 times. The bounds are
// inclusive: the range drawn as {3, 6} in the plan gives 3 to 5 minutes. A count of -1 is treated
// like 1, and 7 like 3.
TEST_F(SchedulingTest, RetryDelaysAreWholeMinutesInTheirRanges) {
    BackendErrorResponseController errors(Clock);
    const std::vector<std::pair<int, std::pair<int, int>>> ranges{
        {-1, {3, 5}}, {1, {3, 5}}, {2, {10, 15}}, {3, {300, 359}}, {7, {300, 359}}};
    for (const auto& [retry, range] : ranges) {
        SCOPED_TRACE(retry);
        for (int i = 0; i < 40; ++i) {
            const auto minutes = errors.GetDelayForRetry(retry);
            EXPECT_GE(minutes, range.first);
            EXPECT_LE(minutes, range.second);
        }
    }
}

TEST_F(SchedulingTest, TheLastErrorMessageIsAShortPlainText) {
    struct Case {
        const char* Name;
        Bytes Body;
        std::optional<std::string> Message;
    };
    // 250 letters, one two-byte character and 7 more letters make 258 characters. The cut at 256
    // ends in bcdef, and dropping the accented character then leaves 255; filtering first would
    // have kept bcdefg. The literal is split because b is a hex digit and would be read as part of
    // the escape.
    const std::string longBody = std::string(250, 'a') + "\xC3\xA9" + "bcdefgh";
    // Spaces survive, punctuation and line breaks do not. A body with nothing left gives an empty
    // message, while an empty body keeps the earlier message although the code still becomes 404.
    const std::vector<Case> cases{
        {"punctuation and lines", BytesOf("Bad gateway!\n(502)"), "Bad gateway502"},
        {"cut to 256 characters first", BytesOf(longBody), std::string(250, 'a') + "bcdef"},
        {"undecodable bytes", Bytes{'o', 0xFF, 'k', 0xC3}, "ok"},
        {"only symbols", BytesOf("{}"), ""},
        {"empty keeps the last one", {}, "previous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BackendErrorResponseController errors(Clock);
        errors.SetLastErrorData(1, BytesOf("previous"));
        errors.SetLastErrorData(404, c.Body);
        EXPECT_EQ(errors.LastErrorCode(), 404);
        EXPECT_EQ(errors.LastErrorMessage(), c.Message);
    }
    BackendErrorResponseController errors(Clock);
    EXPECT_EQ(errors.LastErrorCode(), -1);
    EXPECT_FALSE(errors.LastErrorMessage());
    errors.DefaultRetry({});
    errors.SetLastErrorData(500, BytesOf("oops"));
    // Success clears the count and the code but keeps the message, so a message alone does not
    // mean that the last request failed.
    errors.RegisterSuccess();
    EXPECT_EQ(errors.CurrentRetry(), 0);
    EXPECT_EQ(errors.LastErrorCode(), -1);
    EXPECT_EQ(errors.LastErrorMessage(), "oops");
}

class SchedulerTest : public SchedulingTest {
protected:
    static TournamentsResponseData Running() {
        TournamentsResponseData answer;
        answer.TournamentOptionalField = {Testing::SampleTournament("t-1")};
        return answer;
    }
    // Adding the server clock cancels the subtraction in UpdateNextUpdateTimeStamp, so exactly the
    // given seconds are stored.
    void DelayOf(std::int64_t seconds) { Clock.UpdateNextUpdateTimeStamp(Clock.ServerTimeStamp() + seconds); }

    Engine::FramePump Pump;
    int Sent = 0;
    // Declared last, so it is destroyed first: its destructor stops the pending request while Pump
    // and Sent still exist.
    TournamentsRequestScheduler Scheduler{Clock, [this] { ++Sent; }};
};

TEST_F(SchedulerTest, TheRequestGoesOutOnceAfterTheDelayInRealTime) {
    DelayOf(120);
    const auto answer = Running();
    Scheduler.ScheduleNextSingleRequest(&answer);
    DelayOf(5);  // fixed when scheduled
    Pump.StepFor(119, 0.5);
    EXPECT_EQ(Sent, 0);
    Pump.StepFor(2, 0.5);
    EXPECT_EQ(Sent, 1);
    Pump.StepFor(300, 1);
    EXPECT_EQ(Sent, 1);
}

TEST_F(SchedulerTest, AnswersWithoutARunningTournamentOrDelayScheduleNothing) {
    auto finished = Running();
    finished.TournamentResultOptionalField = {Testing::SampleTournament("t-0")};
    const TournamentsResponseData none;
    struct Case {
        const char* Name;
        const TournamentsResponseData* Answer;
        std::int64_t Delay;
        int SentAfter;  // the earlier schedule, 60 s, goes out or not
    };
    const auto running = Running();
    // The first schedule is due at 60 seconds and is checked at 61. Without an answer the
    // scheduler returns before stopping anything, so that request still goes out; the other cases
    // stop it first, even where nothing new is scheduled.
    const std::vector<Case> cases{
        {"no answer keeps the pending one", nullptr, 30, 1},
        {"finished", &finished, 30, 0},
        {"no tournament", &none, 30, 0},
        {"under a second", &running, 0, 0},
        {"in the past", &running, -50, 0},
        {"a new schedule replaces it", &running, 90, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Sent = 0;
        DelayOf(60);
        Scheduler.ScheduleNextSingleRequest(&running);
        DelayOf(c.Delay);
        Scheduler.ScheduleNextSingleRequest(c.Answer);
        Pump.StepFor(61, 1);
        EXPECT_EQ(Sent, c.SentAfter);
        Pump.StepFor(30, 1);
        Scheduler.TryStopScheduledRequest();
    }
}

TEST_F(SchedulerTest, AStoppedRequestNeverGoesOutAndTheRetryMayScheduleAgain) {
    const auto answer = Running();
    DelayOf(10);
    Scheduler.ScheduleNextSingleRequest(&answer);
    Scheduler.TryStopScheduledRequest();
    Pump.StepFor(20, 1);
    EXPECT_EQ(Sent, 0);

    // The request manager's retry schedules from inside the running request.
    TournamentsRequestScheduler* self = nullptr;
    int fired = 0;
    TournamentsRequestScheduler again(Clock, [&] {
        ++fired;
        self->ScheduleNextSingleRequest(&answer);
    });
    // The lambda needs the scheduler it is passed to, so it goes through a pointer that is set
    // here, before the pump can fire anything.
    self = &again;
    again.ScheduleNextSingleRequest(&answer);
    // The first request fires at about 10 seconds and schedules another with the same 10-second
    // delay, due at about 20; the steps end at 11 and 21.
    Pump.StepFor(11, 1);
    EXPECT_EQ(fired, 1);
    Pump.StepFor(10, 1);
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace Quillfern::Tournaments
