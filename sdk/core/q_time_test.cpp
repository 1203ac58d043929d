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
    EXPECT_NEAR(aheadSeconds, 3 * 3600.0, 5.0);
    if (old != nullptr) {
        setenv("TZ", old, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace Quillfern::Core
