/*
 * Checks the conversions with the clock held at a fixed instant. Expected values use the offset
 * the code itself reports, so no particular device zone is assumed.
 */
#include "sdk/tournaments/backend/optimize.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "sdk/core/q_time.h"

namespace Quillfern::Tournaments {
namespace {

TEST(TournamentsOptimizeTest, UnixSecondsAndDateTimesConvertWithTheDeviceOffset) {
    Core::QTime::SetClock([] { return Engine::DateTime::FromUnixMilliseconds(1'800'000'000'000).ToLocalTime(); });
    const std::int64_t offset = Optimize::GetTimeZoneOffset();
    // Half a second past: the whole seconds before it.
    const Engine::DateTime utc = Engine::DateTime::FromUnixMilliseconds(1'800'000'000'500);
    const std::int64_t seconds = Optimize::FromLocalTimeToUnixTimeStamp(utc);
    EXPECT_EQ(seconds, 1'800'000'000);
    // Plain division would give 0 for this single tick.
    EXPECT_EQ(Optimize::FromLocalTimeToUnixTimeStamp(Engine::DateTime(Engine::DateTime::UnixEpochTicks - 1)), -1);

    const auto local = Optimize::ConvertFromUnixTimestamp(seconds);
    EXPECT_EQ(local.Kind(), Engine::DateTimeKind::Local);
    // The local ticks already include the offset and the conversion does not take it off, so it
    // shows up in the sum.
    EXPECT_EQ(Optimize::FromLocalTimeToUnixTimeStamp(local), seconds + offset);
    // Seconds no calendar holds give the epoch instead of an error.
    for (const std::int64_t outside : {INT64_MAX, INT64_MIN, std::int64_t{-1}}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(Optimize::FromLocalTimeToUnixTimeStamp(Optimize::ConvertFromUnixTimestamp(outside)), offset);
    }
    // The clock is set through a static call and would otherwise outlast this test.
    Core::QTime::SetClock({});
}

}  // namespace
}  // namespace Quillfern::Tournaments
