/*
 * Checks QTime's local and UTC readings, first with the device clock and then with a clock set by
 * the test. Both tests fix the time zone at three hours ahead of UTC and put the old TZ value back
 * at the end, since it is shared by the whole process.
 */
#include "sdk/core/q_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Quillfern::Core {
namespace {

TEST(QTimeTest, NowIsLocalAndUtcNowIsUtc) {
    const char* old = std::getenv("TZ");
    setenv("TZ", "UTC-3", 1);  // three hours ahead of UTC
    tzset();
    const Engine::DateTime now = QTime::Now();
    const Engine::DateTime utc = QTime::UtcNow();
    EXPECT_EQ(now.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(utc.Kind(), Engine::DateTimeKind::Utc);
    const double aheadSeconds =
        static_cast<double>(now.Ticks() - utc.Ticks()) / static_cast<double>(Engine::DateTime::TicksPerSecond);
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(aheadSeconds, 3 * 3600.0, 5.0);
    if (old != nullptr) {
        setenv("TZ", old, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(QTimeTest, ASetClockReplacesTheDeviceClockUntilCleared) {
    const char* old = std::getenv("TZ");
    setenv("TZ", "UTC-3", 1);
    tzset();
    Engine::DateTime local(2024, 3, 1, 10, 30, 0);
    // Captured by reference, so changing `local` later moves the clock.
    QTime::SetClock([&] { return local; });
    EXPECT_EQ(QTime::Now(), local);
    EXPECT_EQ(QTime::Now().Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(QTime::UtcNow(), Engine::DateTime(2024, 3, 1, 7, 30, 0));
    EXPECT_EQ(QTime::UtcNow().Kind(), Engine::DateTimeKind::Utc);
    local = local.AddSeconds(5);
    EXPECT_EQ(QTime::Now(), Engine::DateTime(2024, 3, 1, 10, 30, 5));
    // The clock is static and would otherwise carry over into later tests.
    QTime::SetClock(nullptr);
    EXPECT_GT(QTime::Now().Year(), 2024);
    if (old != nullptr) {
        setenv("TZ", old, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace Quillfern::Core
