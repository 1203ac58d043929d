#include "sdk/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "sdk/core/q_time.h"

namespace Quillfern::Core {
namespace {

TEST(DateTimeTest, PartsRoundTripAndInvalidPartsAreRefused) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        bool valid;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0, 0, 0, true},          {1970, 1, 1, 0, 0, 0, 0, true},
        {2024, 2, 29, 23, 59, 59, 999, true}, {9999, 12, 31, 23, 59, 59, 999, true},
        {2023, 2, 29, 0, 0, 0, 0, false},     {2024, 4, 31, 0, 0, 0, 0, false},
        {2024, 13, 1, 0, 0, 0, 0, false},     {0, 1, 1, 0, 0, 0, 0, false},
        {2024, 1, 1, 24, 0, 0, 0, false},     {1900, 2, 29, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h);
        auto dt = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        ASSERT_EQ(dt.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(dt->Year(), c.y);
        EXPECT_EQ(dt->Month(), c.mo);
        EXPECT_EQ(dt->Day(), c.d);
        EXPECT_EQ(dt->Hour(), c.h);
        EXPECT_EQ(dt->Minute(), c.mi);
        EXPECT_EQ(dt->Second(), c.s);
        EXPECT_EQ(dt->Millisecond(), c.ms);
    }
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromParts(1601, 1, 1)->Ticks(), DateTime::FileTimeOffsetTicks);
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999)->Ticks() + 9999, DateTime::MaxTicks);
}

TEST(DateTimeTest, LocalConversionFollowsTheTimeZone) {
    const char* old = std::getenv("TZ");
    setenv("TZ", "UTC-3", 1);  // three hours ahead of UTC
    tzset();
    const DateTime utc = *DateTime::FromParts(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 10);
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(QTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(QTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_LE(std::abs((QTime::Now() - QTime::UtcNow()).TotalSeconds() - 3 * 3600.0), 5.0);
    if (old != nullptr) {
        setenv("TZ", old, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace Quillfern::Core
