/*
 * Checks the calendar arithmetic against known tick values, then the refusals, the text form and
 * the Windows and Unix time scales. DateTime equality compares ticks only, so wherever the kind
 * matters it has an expectation of its own. The zone tests run in a fixture that replaces the TZ
 * variable of the whole process and puts it back afterwards, which makes their results independent
 * of the machine's own zone.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(DateTimeTest, CalendarFieldsMatchTicks) {
    struct Case {
        int y, m, d, h, min, s, ms;
        std::int64_t ticks;
        int dayOfWeek;
        int dayOfYear;
    };
    // The rows take the first tick of the calendar, both epochs, a leap day, a day after it and
    // the last millisecond. That last one is MaxTicks - 9999, as 9999 ticks still follow within
    // the same millisecond.
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, 4, 1},
        {1601, 1, 1, 0, 0, 0, 0, DateTime::FileTimeEpochTicks, 1, 1},
        {2024, 2, 29, 13, 45, 30, 250, DateTime::UnixEpochTicks + 1709214330LL * 10'000'000 + 2'500'000, 4, 60},
        {2024, 6, 15, 13, 45, 30, 0, DateTime::UnixEpochTicks + 1718459130LL * 10'000'000, 6, 167},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999, 5, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        const DateTime dt(c.y, c.m, c.d, c.h, c.min, c.s, c.ms, DateTimeKind::Utc);
        EXPECT_EQ(dt.Ticks(), c.ticks);
        // Built from the expected ticks and not from dt, so each direction is tested alone and an
        // error in one cannot cancel an error in the other.
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.m);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.min);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTimeTest, InvalidDatesAndRangesThrow) {
    EXPECT_FALSE(DateTime::IsValidDate(2023, 2, 29));
    // 2000 is divisible by 400 and keeps its leap day; 1900 is divisible by 100 only and has none.
    EXPECT_TRUE(DateTime::IsValidDate(2000, 2, 29));
    EXPECT_FALSE(DateTime::IsValidDate(1900, 2, 29));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // The cast to void discards a [[nodiscard]] result that is never produced.
    EXPECT_THROW((void)DateTime(DateTime::MaxTicks).AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime(0).AddSeconds(-1), std::out_of_range);
    EXPECT_EQ(DateTime(2024, 1, 31).AddDays(1), DateTime(2024, 2, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.0004), DateTime(2024, 1, 1, 0, 0, 1, 0)) << "whole milliseconds";
}

TEST(DateTimeTest, InvariantTextRoundTripsAndRefusesDatesThatDoNotExist) {
    const DateTime leap(2024, 2, 29, 7, 5, 9, 0, DateTimeKind::Utc);
    EXPECT_EQ(leap.ToInvariantString(), "02/29/2024 07:05:09");
    // Holds for any kind, because the comparison looks at the ticks alone.
    EXPECT_EQ(DateTime::ParseInvariant("02/29/2024 07:05:09", DateTimeKind::Utc), leap);
    // A single digit will do for month, day and hour, but minute and second need two.
    EXPECT_EQ(DateTime::ParseInvariant("2/29/2024 7:05:09")->Hour(), 7);
    EXPECT_EQ(DateTime::ParseInvariant("12/31/9999 23:59:59")->Year(), 9999);
    // The first nine have the right shape but name a date or time that does not exist. The others
    // break the form: a two-digit year, missing seconds, something before or after the text, a
    // sign, a wrong separator, nothing at all.
    for (const char* bad : {"02/31/2024 00:00:00", "02/29/2023 00:00:00", "13/01/2024 00:00:00", "00/10/2024 00:00:00",
                            "01/00/2024 00:00:00", "01/01/2024 24:00:00", "01/01/2024 10:60:00", "01/01/2024 10:00:60",
                            "01/01/0000 10:00:00", "01/01/24 10:00:00", "01/01/2024 10:00", "01/01/2024 10:00:00Z",
                            " 01/01/2024 10:00:00", "-1/01/2024 10:00:00", "01/01/2024T10:00:00", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DateTime::ParseInvariant(bad), std::nullopt);
    }
}

TEST(DateTimeTest, FileTimeAndUnixTime) {
    const DateTime t(2024, 6, 15, 13, 45, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromFileTimeUtc(t.ToFileTimeUtc()), t);
    // The right side is unspecified and the left UTC, yet they compare equal; the next line
    // therefore checks the kind.
    EXPECT_EQ(DateTime::FromFileTimeUtc(0), DateTime(1601, 1, 1));
    EXPECT_EQ(DateTime::FromFileTimeUtc(0).Kind(), DateTimeKind::Utc);
    EXPECT_THROW((void)DateTime::FromFileTimeUtc(-1), std::out_of_range);
    // Caught by hand because the message is checked too, not just the type. The date is one day
    // before file time 0.
    try {
        (void)DateTime(1600, 12, 31, 0, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc();
        ADD_FAILURE() << "no error before 1601";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Not a valid Win32 FileTime.");
    }
    EXPECT_EQ(t.ToUnixMilliseconds(), 1718459130000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1718459130000), t);
    // One millisecond before the epoch has to come out as -1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).ToUnixMilliseconds(), -1);
}

// A zone with daylight saving time, given as a POSIX rule so no zone files
// are needed: UTC+1 in winter, UTC+2 from the last Sunday of March.
class LocalZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        _hadTz = old != nullptr;
        // Copied at once, since the setenv below may invalidate the pointer getenv returned.
        if (old) _oldTz = old;
        // POSIX counts offsets westwards, so CET-1 is one hour ahead of UTC. M3.5.0 is the last
        // Sunday of March, M10.5.0/3 the last Sunday of October at 3:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the new TZ; localtime_r is not required to look at it by
        // itself.
        tzset();
    }
    void TearDown() override {
        if (_hadTz) {
            setenv("TZ", _oldTz.c_str(), 1);
        } else {
            // A variable that was not set is removed again, because an empty TZ is not the same as
            // none.
            unsetenv("TZ");
        }
        tzset();
    }
    bool _hadTz = false;
    std::string _oldTz;
};

TEST_F(LocalZoneTest, LocalAndUtcFollowTheZoneRules) {
    struct Case {
        std::string name;
        DateTime utc;
        int localHour;
    };
    // Both dates lie months away from a clock change, so each local time stands for exactly one
    // UTC instant and the way back is unambiguous.
    const std::vector<Case> cases = {
        {"winter", DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc), 13},
        {"summer", DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc), 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Hour(), c.localHour);
        EXPECT_EQ(local.ToUniversalTime(), c.utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(local.ToLocalTime(), local) << "local stays local";
        // The same unspecified kind is read as UTC in one direction and as local in the other, so
        // the two checks strip the kind from different values.
        EXPECT_EQ(DateTime::SpecifyKind(c.utc, DateTimeKind::Unspecified).ToLocalTime(), local)
            << "unspecified counts as UTC for ToLocalTime";
        EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Unspecified).ToUniversalTime(), c.utc)
            << "and as local for ToUniversalTime";
    }
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // The current time cannot be known here, so only a plausible year is asked for.
    EXPECT_GT(now.Year(), 2000);
}

}  // namespace
}  // namespace Engine
