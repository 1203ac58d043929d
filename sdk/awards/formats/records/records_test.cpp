// The saved award records: checked enumerations, the legacy records' JSON
// form, and the award time conversions.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/awards/formats/records/awards_data_model.h"
#include "sdk/awards/formats/records/awards_manager_data.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/exceptions.h"

namespace Quillfern::Awards {
namespace {

using namespace DataTypes;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using Extensions::DateTimeExtensions;

// Feeds each converter every number from 0 to its Last, then the two neighbours -1 and Last + 1.
// An enumeration that gains a value needs its Last raised here, or the check just above the range
// fails.
TEST(AwardEnumerations, NumbersOutsideAnEnumerationThrowAndTheOthersConvert) {
    struct Case {
        const char* Name;
        std::function<void(std::int32_t)> Convert;
        std::int32_t Last;
    };
    const std::vector<Case> cases = {
        {"AwardType", [](std::int32_t v) { (void)ToAwardType(v); }, 2},
        {"AwardState", [](std::int32_t v) { (void)ToAwardState(v); }, 4},
        {"AwardsTabType", [](std::int32_t v) { (void)ToAwardsTabType(v); }, 2},
        {"AwardEventState", [](std::int32_t v) { (void)ToAwardEventState(v); }, 3},
        {"AwardEventType", [](std::int32_t v) { (void)ToAwardEventType(v); }, 3},
        {"AwardFrameType", [](std::int32_t v) { (void)ToAwardFrameType(v); }, 4},
        {"ActiveOptions", [](std::int32_t v) { (void)ToActiveOptions(v); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (std::int32_t v = 0; v <= c.Last; ++v) {
            EXPECT_NO_THROW(c.Convert(v)) << v;
        }
        EXPECT_THROW(c.Convert(-1), Core::ArgumentOutOfRangeException);
        EXPECT_THROW(c.Convert(c.Last + 1), Core::ArgumentOutOfRangeException);
    }
}

// A setter has to check before it writes: after the refused 5 the cup still holds Wait, and the
// two records that were never set still hold 0 in their raw fields.
TEST(AwardRecords, SettersRefuseValuesOutsideTheirEnumerationAndKeepTheField) {
    AwardChallengeModel cup;
    cup.SetState(AwardState::Wait);
    EXPECT_THROW(cup.SetState(static_cast<AwardState>(5)), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(cup.State(), AwardState::Wait);
    AwardEventModel medal;
    EXPECT_THROW(medal.SetType(static_cast<AwardType>(3)), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(medal.AwardTypeField, 0);
    DataModels::AwardsDataModel data;
    EXPECT_THROW(data.SetOptions(static_cast<ActiveOptions>(4)), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(data.OptionsField, 0);

    // A stored number outside the enumeration (a damaged file) is carried as read.
    cup.AwardStateField = 9;
    EXPECT_EQ(static_cast<std::int32_t>(cup.State()), 9);
}

// The goal must be above zero and met exactly: 31 of 31 completes, while 0 of 0 and 29 of 28 do
// not.
TEST(AwardRecords, AChallengeCountsAsCompletedOnlyWithProgressReached) {
    struct Case {
        std::int32_t Required, Current;
        bool Completed;
    };
    for (const auto& c : std::vector<Case>{{0, 0, false}, {31, 30, false}, {31, 31, true}, {28, 29, false}}) {
        SCOPED_TRACE(std::to_string(c.Current) + " of " + std::to_string(c.Required));
        AwardChallengeModel cup;
        cup.RequiredValue = c.Required;
        cup.CurrentValue = c.Current;
        EXPECT_EQ(cup.IsCompleted(), c.Completed);
    }
}

// Most fields get a value other than their default, so a field that reading skips falls back to
// the default and shows as a difference once the record is written again. IsChallengesMigrated
// stays at false here and is not covered that way.
TEST(LegacyAwardRecords, JsonByFieldNameReadsBackEqual) {
    AwardsManagerData legacy;
    legacy.VersionStr = "1.5.2";
    legacy.Options = ActiveOptions::Events;
    legacy.IsEventsMigrated = true;
    legacy.TotalUnwatched = 2;
    legacy.IsMigratedTo200 = true;
    AwardChallenge cup;
    // Month first, then year: 0120 agrees with Month 1 and Year 2020 below.
    cup.id = "0120";
    cup.award_type = AwardType::Challenge;
    cup.state = AwardState::Accepted;
    // 23:59:59 on 31 January 2020; the 14 digits do not fit 32 bits, hence the 64-bit field.
    cup.received_timestamp = 20200131235959;
    cup.award_id = 77;
    cup.RequiredValue = 31;
    cup.CurrentValue = 31;
    cup.Month = 1;
    cup.Year = 2020;
    AwardEvent medal;
    medal.id = "spring";
    medal.is_watched = true;
    medal.is_migrated = true;
    medal.IsPostcard = true;
    medal.StartDateLong = 20200301000000;
    medal.EndDateLong = 20200315000000;
    medal.EventId = 12;
    medal.FrameType = AwardFrameType::Gold;
    medal.EventState = AwardEventState::Collected;
    medal.EventType = AwardEventType::Tournaments;
    legacy.MedalsChallenges = {cup};
    legacy.MedalsEvents = {medal};

    const nlohmann::json json = legacy;
    // Comparing the two JSON forms alone would not notice a key renamed in both directions or an
    // enumeration written as text, so a few keys and numbers are checked directly.
    EXPECT_EQ(json["MedalsChallenges"][0]["Month"], 1);
    EXPECT_EQ(json["MedalsEvents"][0]["FrameType"], 3);  // enumerations as numbers
    EXPECT_EQ(json["Options"], 2);
    const auto back = json.get<AwardsManagerData>();
    // Compared as JSON because the legacy structs declare no equality operator.
    EXPECT_EQ(nlohmann::json(back), json);
    EXPECT_EQ(back.MedalsChallenges.at(0).received_timestamp, 20200131235959);
    EXPECT_EQ(back.MedalsEvents.at(0).EventType, AwardEventType::Tournaments);
}

// A null string and a null list read as empty, an unknown key is ignored, and an event with only
// two keys gets defaults for the rest.
TEST(LegacyAwardRecords, AbsentAndNullKeysKeepTheDefaultsAndWrongKindsThrow) {
    const auto legacy = nlohmann::json::parse(R"({"VersionStr": null, "MedalsChallenges": null,
        "MedalsEvents": [{"id": "e1", "state": 4}], "future_key": 1})")
                            .get<AwardsManagerData>();
    EXPECT_TRUE(legacy.VersionStr.empty());
    EXPECT_TRUE(legacy.MedalsChallenges.empty());
    ASSERT_EQ(legacy.MedalsEvents.size(), 1u);
    EXPECT_EQ(legacy.MedalsEvents[0].id, "e1");
    EXPECT_EQ(legacy.MedalsEvents[0].state, AwardState::Accepted);
    EXPECT_EQ(legacy.MedalsEvents[0].award_id, 0u);
    EXPECT_EQ(legacy.MedalsEvents[0].EventType, AwardEventType::None);

    // The text itself parses; it is get that throws, because a string cannot fill a number. Only
    // absence and null are forgiven.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"TotalUnwatched": "many"})").get<AwardsManagerData>(),
                 nlohmann::json::exception);
}

TEST(AwardTimes, UnixSecondsTruncateAndOutOfRangeSecondsGiveTheEpoch) {
    using Engine::DateTime;
    // 1.9 seconds after the epoch count as 1: the fraction is cut, not rounded.
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 1, 900)), 1u);
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(2021, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Local)),
              1614600000u);  // the clock reading as it is, no zone applied
    // Before 1970: -1.5 s truncates toward zero to -1, stored as its two's complement.
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1969, 12, 31, 23, 59, 58, 500)), ~std::uint64_t{0});

    EXPECT_EQ(DateTimeExtensions::ToDateTimeFromUnix(1614600000u), DateTime(2021, 3, 1, 12, 0, 0));
    // The last second of the year 9999 still converts; one second more is past the calendar and
    // falls back to the epoch.
    EXPECT_EQ(DateTimeExtensions::ToDateTimeFromUnix(253402300799u), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTimeExtensions::ToDateTimeFromUnix(253402300800u), DateTime(1970, 1, 1));
    // This is the value ToUnixTime gives for -1 second. It does not convert back: read as an
    // unsigned count it lies far past the calendar's end, so the result is the epoch and not the
    // last second of 1969.
    EXPECT_EQ(DateTimeExtensions::ToDateTimeFromUnix(~std::uint64_t{0}), DateTime(1970, 1, 1));
}

}  // namespace
}  // namespace Quillfern::Awards
