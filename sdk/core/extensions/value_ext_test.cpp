/*
 * Checks the date, enum and object helpers by fixed examples, mostly as round trips paired with
 * rejected input. Date tests cover three encodings: packed decimal digits, Unix seconds and
 * file-time text. Enum tests rely on the member list given just below, and the last test covers
 * tags and JSON.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/window_backend.h"
#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/core/extensions/enum_ext.h"
#include "sdk/core/extensions/object_ext.h"
#include "sdk/core/screen/device_type.h"

// This order is not by value: All is listed first, yet GetEnumValues is expected to start with
// Phone.
QF_ENUM_MEMBERS(Quillfern::Core::TypeOfMobileDevice, All, Phone, Phone5, PhoneX, Tablet);

namespace Quillfern::Extensions {
namespace {

using Core::TypeOfMobileDevice;
using Engine::DateTime;
using Engine::DateTimeKind;

TEST(DateTimeExtTest, PackedSecondsRoundTripAndInvalidDatesGiveTheDefault) {
    const DateTime moment(2024, 3, 5, 7, 8, 9, 750, DateTimeKind::Utc);
    // The decimal digits read as year, month, day, hour, minute, second: 2024 03 05 07 08 09. The
    // 750 milliseconds have no place in them and are lost.
    EXPECT_EQ(SystemDateTimeExt::ToSecondsPrecision(moment), 20240305070809LL);
    const DateTime unpacked = SystemDateTimeExt::FromSecondsPrecision(20240305070809LL, DateTime());
    EXPECT_EQ(unpacked, DateTime(2024, 3, 5, 7, 8, 9));
    // The packed number carries no kind, so a Utc moment comes back as Unspecified.
    EXPECT_EQ(unpacked.Kind(), DateTimeKind::Unspecified);
    const DateTime fallback(2000, 1, 1);
    // In turn: month 13, zero, 31 April, hour 24 and a negative number.
    for (std::int64_t bad : {20241305000000LL, 0LL, 20240431000000LL, 20240305240000LL, -20240305070809LL}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(SystemDateTimeExt::FromSecondsPrecision(bad, fallback), fallback);
    }
}

TEST(DateTimeExtTest, UnixStampsTruncateAndWrap) {
    // The clock fields are used as they stand, without a zone shift: this Local moment has the
    // same stamp that decodes to 07:08:09 below.
    EXPECT_EQ(SystemDateTimeUnixExt::ToUnixTimestamp(DateTime(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Local)),
              1709622489U);
    // One second before 1970 is -1, which wraps to 2^32 - 1 in the unsigned 32-bit form.
    EXPECT_EQ(SystemDateTimeUnixExt::ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59)), 4294967295U);
    // Half a second before 1970 truncates toward zero; rounding down would give -1.
    EXPECT_EQ(SystemDateTimeUnixExt::ToUnixTimestamp64(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
    EXPECT_EQ(SystemDateTimeUnixExt::ToUnixTimestamp64(DateTime(1969, 12, 31, 23, 59, 59)), -1);
    EXPECT_EQ(SystemDateTimeUnixExt::FromUnixTimestamp(1709622489U), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(SystemDateTimeUnixExt::FromUnixTimestamp64(-1), DateTime(1969, 12, 31, 23, 59, 59));
    // This many seconds is more than 12,000 years, past the range DateTime accepts.
    EXPECT_THROW(SystemDateTimeUnixExt::FromUnixTimestamp64(400000000000LL), std::out_of_range);
}

TEST(DateTimeExtTest, FileTimeTextRoundTrip) {
    const DateTime utc(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc);
    // File time counts 100-nanosecond ticks from the start of 1601 in UTC, so the last seven
    // digits are the fraction of a second.
    EXPECT_EQ(SystemDateTimeExt::ToFileTimeUtcString(utc), "133540960890000000");
    // An Unspecified moment is read as UTC and gives the same text.
    EXPECT_EQ(SystemDateTimeExt::ToFileTimeUtcString(DateTime(2024, 3, 5, 7, 8, 9)), "133540960890000000");
    const DateTime back = SystemDateTimeExt::GetDateTimeFromFileUtc("133540960890000000");
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    const DateTime fallback(2001, 2, 3);
    // Empty, negative, not a number, and too large for 64 bits.
    for (const char* bad : {"", "-5", "abc", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(SystemDateTimeExt::GetDateTimeFromFileUtc(bad, fallback), fallback);
    }
    // Only the kind is compared, because local clock fields depend on the machine's time zone.
    EXPECT_EQ(SystemDateTimeExt::FromFileTimeString("133540960890000000", fallback).Kind(), DateTimeKind::Local);
    // 1600 lies before the first tick, so the count would be negative.
    EXPECT_THROW((void)SystemDateTimeExt::ToFileTimeUtcString(DateTime(1600, 1, 1)), std::out_of_range);
}

TEST(EnumExtTest, FlagsMembersAndParsing) {
    EXPECT_TRUE(SystemEnumExt::HasFlag(static_cast<TypeOfMobileDevice>(9), TypeOfMobileDevice::Tablet));
    // Sharing a bit is enough, whichever argument is the wider mask; None shares no bit with
    // Phone.
    EXPECT_TRUE(SystemEnumExt::HasFlag(TypeOfMobileDevice::Phone, static_cast<TypeOfMobileDevice>(9)));
    EXPECT_FALSE(SystemEnumExt::HasFlag(TypeOfMobileDevice::Phone, TypeOfMobileDevice::None));
    std::vector<TypeOfMobileDevice> called;
    SystemEnumExt::DoForAllFlags<TypeOfMobileDevice>(TypeOfMobileDevice::Phone,
                                                     [&](TypeOfMobileDevice t) { called.push_back(t); });
    // All overlaps Phone and so is visited too, after it.
    EXPECT_EQ(called, (std::vector<TypeOfMobileDevice>{TypeOfMobileDevice::Phone, TypeOfMobileDevice::All}));
    EXPECT_EQ(SystemEnumExt::GetEnumValues<TypeOfMobileDevice>().front(), TypeOfMobileDevice::Phone);  // by value
    // The second argument bounds the result: 0b1011 has three set bits but gives 2, and -1 has 32
    // but gives 8.
    EXPECT_EQ(SystemEnumExt::CountBits(std::int64_t{0b1011}, 2), 2);
    EXPECT_EQ(SystemEnumExt::CountBits(std::int32_t{-1}, 8), 8);

    TypeOfMobileDevice parsed = TypeOfMobileDevice::All;
    // TryParseToEnum ignores case and also takes numbers, while ParseToEnum below refuses "phone5"
    // for its lower-case p.
    EXPECT_TRUE(SystemStringExt::TryParseToEnum("tablet", parsed));
    EXPECT_EQ(parsed, TypeOfMobileDevice::Tablet);
    EXPECT_TRUE(SystemStringExt::TryParseToEnum("4", parsed));
    EXPECT_EQ(parsed, TypeOfMobileDevice::PhoneX);
    EXPECT_FALSE(SystemStringExt::TryParseToEnum("desk", parsed));
    // A failed parse overwrites the earlier PhoneX with zero.
    EXPECT_EQ(static_cast<int>(parsed), 0);
    EXPECT_EQ(SystemStringExt::ParseToEnum<TypeOfMobileDevice>("Phone5"), TypeOfMobileDevice::Phone5);
    EXPECT_THROW(SystemStringExt::ParseToEnum<TypeOfMobileDevice>("phone5"), Core::ArgumentException);
    EXPECT_THROW(SystemStringExt::ParseToEnum<TypeOfMobileDevice>(""), Core::ArgumentException);
}

TEST(ObjectExtTest, ColourAndSizeTagsAndJsonCopies) {
    EXPECT_EQ(SystemObjectExt::ToStringColorize("Hi", Engine::Color32{255, 0, 0, 255}), "<color=#FF0000FF>Hi</color>");
    // Inside this test the local type hides the concept of the same name.
    struct FloatColour {
        float r, g, b, a;
    };
    // 1.2 is clamped to 1 and prints FF; 0.5 becomes 128, or 80.
    EXPECT_EQ(SystemObjectExt::ToStringColorize("Hi", FloatColour{1.2f, 0.5f, 0, 1}), "<color=#FF8000FF>Hi</color>");
    EXPECT_EQ(SystemObjectExt::ToStringSized("x", 12.5f), "<size=12.5>x</size>");
    const std::map<std::string, int> original = {{"a", 1}, {"b", 2}};
    EXPECT_EQ(SystemObjectExt::CopyByStandardJson(original), original);
    EXPECT_EQ(SystemObjectExt::ToStandardJson(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(SystemStringJsonExt::ParseJsonStandard<int>(""), 0);
    EXPECT_EQ(SystemStringJsonExt::ParseJsonStandard<int>("42"), 42);
}

}  // namespace
}  // namespace Quillfern::Extensions
