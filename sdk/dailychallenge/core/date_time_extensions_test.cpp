/*
 * Checks the date conversions, the functions that read the app clock, and the type registry. The
 * clock and the registry are process-wide, so the tests that change them put them back before they
 * end.
 */
#include "sdk/dailychallenge/core/date_time_extensions.h"

#include <gtest/gtest.h>

#include "sdk/core/q_time.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;

TEST(DateTimeExtensions, SecondsAndMonthKeysFollowTheWallClock) {
    struct Case {
        const char* name;
        DateTime date;
        uint32_t seconds;
        DateTime monthDate;
    };
    const Case cases[] = {
        {"the epoch", DateTime(1970, 1, 1), 0, DateTime(1970, 1, 1)},
        {"day 1 keeps its time of day", DateTime(2024, 5, 1, 15, 30), 1714577400, DateTime(2024, 5, 1, 15, 30)},
        {"another day gives day 1 at midnight", DateTime(2024, 5, 2, 15, 30), 1714663800, DateTime(2024, 5, 1)},
        {"fractions are cut", DateTime(2024, 3, 1, 0, 0, 0, 999), 1709251200, DateTime(2024, 3, 1, 0, 0, 0, 999)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(c.date), c.seconds);
        EXPECT_EQ(DateTimeExtensions::GetMonthDate(c.date), c.monthDate);
        // The round trip loses the part below a second, so the expected date is the original minus
        // that remainder.
        EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(DateTimeExtensions::ToUnixTimestamp(c.date)),
                  c.date.AddTicks(-(c.date.Ticks() % Engine::DateTime::TicksPerSecond)));
    }
    EXPECT_EQ(DateTimeExtensions::GetMonthUnixDate(DateTime(2024, 3, 15)), 1709251200U);
}

TEST(DailyChallengeTimeManager, TodayMonthsAndSecondsComeFromTheAppClock) {
    // A fixed clock makes the results below exact. The EXPECT checks do not stop the test, so the
    // reset further down is reached even after a failure.
    Core::QTime::SetClock([] { return DateTime(2024, 3, 15, 10, 30, 20); });
    EXPECT_EQ(DailyChallengeTimeManager::Today(), DateTime(2024, 3, 15));
    // From 10:29:00.5 to 10:30:20 is 79.5 seconds, cut to 79.
    EXPECT_EQ(DailyChallengeTimeManager::GetTime1S(DateTime(2024, 3, 15, 10, 29, 0, 500)), 79);
    Core::QTime::SetClock({});
    // 1 * 12 + 3 - 11 = 4; the day numbers 1 and 30 have no effect.
    EXPECT_EQ(DailyChallengeTimeManager::MonthDifference(DateTime(2024, 3, 1), DateTime(2023, 11, 30)), 4);
    EXPECT_EQ(DailyChallengeTimeManager::MonthDifference(DateTime(2023, 11, 30), DateTime(2024, 3, 1)), -4);
}

struct Service {
    virtual ~Service() = default;
};
struct Impl : Service {};

TEST(DailyChallengeContext, OneObjectPerTypeAndNoSecondBinding) {
    auto impl = std::make_shared<Impl>();
    DailyChallengeContext::Bind<Service>(impl);
    EXPECT_EQ(DailyChallengeContext::GetInstance<Service>(), impl);
    EXPECT_FALSE(DailyChallengeContext::GetInstance<Impl>());  // bound under Service only
    EXPECT_THROW(DailyChallengeContext::Bind<Service>(std::make_shared<Impl>()), std::logic_error);
    // The null pointer is typed so that Bind can deduce its second parameter.
    // std::invalid_argument derives from std::logic_error, so naming the derived type is what
    // tells this failure from a second binding.
    EXPECT_THROW(DailyChallengeContext::Bind<Impl>(std::shared_ptr<Impl>()), std::invalid_argument);
    DailyChallengeContext::Unbind<Service>();
    DailyChallengeContext::Unbind<Service>();  // not bound: nothing happens
    EXPECT_FALSE(DailyChallengeContext::GetInstance<Service>());
    // Holds only if nothing else in the process has left a binding behind.
    EXPECT_TRUE(DailyChallengeContext::BoundTypes().empty());
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
