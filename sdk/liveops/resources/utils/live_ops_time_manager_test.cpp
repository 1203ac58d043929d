/*
 * Tests the number form of dates, the comparison of version stamps and the building of query
 * addresses. The date tests run on a fixed clock installed by the fixture, so results that fall
 * back to the present can be compared exactly; the others need no clock.
 */
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

#include <gtest/gtest.h>

#include "sdk/core/q_time.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/liveops/resources/utils/url_builder.h"

namespace LiveOps {
namespace {

using Engine::DateTime;
using Quillfern::Core::QTime;

// Holds the clock's time in a member, which the installed lambda reads through `this`.
class LiveOpsClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        QTime::SetClock([this] { return _now; });
    }
    // The lambda points into this fixture object, which is gone after the test, so it must be
    // taken out of QTime before then.
    void TearDown() override { QTime::SetClock({}); }
    DateTime _now{2025, 6, 15, 12, 0, 0};
};

TEST_F(LiveOpsClockTest, NumberFormRoundTripsAndInvalidNumbersGiveNow) {
    const DateTime date(2024, 12, 31, 23, 59, 58);
    EXPECT_EQ(LiveOpsTimeManager::ToLiveOpsLong(date), 20241231235958);
    EXPECT_EQ(LiveOpsTimeManager::FromLiveopsLong(20241231235958), date);
    // One bad field at a time: month 13, 30 February, hour 24, minute 60, then 0 and -1, whose
    // year comes out as 0.
    const std::int64_t invalid[] = {20241301000000, 20240230000000, 20240101240000, 20240101006000, 0, -1};
    for (const std::int64_t n : invalid) {
        SCOPED_TRACE(n);
        EXPECT_EQ(LiveOpsTimeManager::FromLiveopsLong(n), _now);
        DateTime out;
        EXPECT_FALSE(LiveOpsTimeManager::TryFromLiveopsLong(n, out));
        EXPECT_EQ(out, _now);
    }
}

TEST_F(LiveOpsClockTest, Time1sTruncatesTowardZero) {
    // A start 90.7 seconds back gives 90, and one 5.9 seconds ahead gives -5; rounding down would
    // have given -6.
    EXPECT_EQ(LiveOpsTimeManager::GetTime1s(_now.AddSeconds(-90.7)), 90);
    EXPECT_EQ(LiveOpsTimeManager::GetTime1s(_now.AddSeconds(5.9)), -5);
}

TEST(LiveOpsUtilsTest, TimeVersionCompare) {
    const char* format = "yyyy-MM-ddTHH:mm:ssZ";
    struct Case {
        std::optional<std::string> oldStamp, newStamp;
        int expected;
    };
    // The sign tells where the new stamp lies relative to the old one. An absent stamp and an
    // empty one count alike, and the last row shows that a later time of day does not outweigh an
    // earlier date.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0},
        {"", "2024-03-01T10:00:00Z", 1},
        {"2024-03-01T10:00:00Z", std::nullopt, -1},
        {"2024-03-01T10:00:00Z", "2024-03-01T10:00:00Z", 0},
        {"2024-03-01T10:00:00Z", "2024-03-01T10:00:01Z", 1},
        {"2024-03-02T00:00:00Z", "2024-03-01T23:59:59Z", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldStamp.value_or("<none>") + " / " + c.newStamp.value_or("<none>"));
        EXPECT_EQ(LiveOpsUtils::TimeVersionCompare(c.oldStamp, c.newStamp, format), c.expected);
    }
    try {
        // The blank at position 10 stands where the format has a literal "T", so the old stamp
        // does not read. The catch also fixes that the exception can be caught as
        // std::invalid_argument.
        LiveOpsUtils::TimeVersionCompare("2024-03-01 10:00:00", "2024-03-01T10:00:00Z", format);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "versionOld (2024-03-01 10:00:00) can't be parsed by format yyyy-MM-ddTHH:mm:ssZ");
    }
    try {
        // This stamp fits the pattern character by character and fails only because February has
        // no 30th day.
        LiveOpsUtils::TimeVersionCompare("2024-03-01T10:00:00Z", "2024-02-30T10:00:00Z", format);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "versionNew (2024-02-30T10:00:00Z) can't be parsed by format yyyy-MM-ddTHH:mm:ssZ");
    }
    EXPECT_EQ(LiveOpsUtils::ToDateTimeStringNormalized("2024-03-01T10:00:00Z"), "2024-03-01T10_00_00Z");
}

TEST(UrlBuilderTest, EmptyPartsAreSkippedWithoutUsingUpTheQuestionMark) {
    UrlBuilder url("http://h/api/v1/event?x=1");
    // The two skipped calls come first, so "ab" must still get the "?" although calls were made
    // before it. The "?" already in the base is not looked at, hence the second one in the result.
    url.AddParameter("cached", "").AddParameter("", "v").AddParameter("ab", "b 2").AddParameter("banner_type", "t");
    EXPECT_EQ(url.Url(), "http://h/api/v1/event?x=1?ab=b%202&banner_type=t");
    EXPECT_EQ(UrlBuilder("base").AddParameter("k", "").ToString(), "base");
}

TEST(UrlBuilderTest, KeysAndValuesCannotAddParametersOrBreakTheAddress) {
    const struct {
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"ab", "b&cached=1", "u?ab=b%26cached%3D1"},
        {"ab", "g#frag", "u?ab=g%23frag"},
        {"banner_type", "Big-1.v_2~", "u?banner_type=Big-1.v_2~"},
        {"k y", "\xC3\xA9/?", "u?k%20y=%C3%A9%2F%3F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UrlBuilder("u").AddParameter(c.key, c.value).Url(), c.expected);
    }
}

}  // namespace
}  // namespace LiveOps
