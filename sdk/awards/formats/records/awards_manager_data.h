#pragma once
// The legacy award records of earlier module versions, kept in the host's
// data store under "AwardsManager.Data" as JSON of their own field names
// (enumerations as numbers). The migration and the sync still read them.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/awards/formats/records/award_data_types.h"

namespace Quillfern::Awards::DataTypes {

// A legacy award, named by its text id.
struct Award {
    std::string id;
    AwardType award_type = AwardType::None;
    AwardState state = AwardState::None;
    // The time as the decimal digits yyyyMMddHHmmss.
    std::int64_t received_timestamp = 0;
    bool is_watched = false;
    // The numeric id once the awards service has mapped the text id; 0 before.
    std::uint32_t award_id = 0;
    // Already copied into the current records.
    bool is_migrated = false;
};

// A monthly challenge cup: after the 1.6.0 step its id is MMyy.
struct AwardChallenge : Award {
    std::int32_t RequiredValue = 0;
    std::int32_t CurrentValue = 0;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
};

// A legacy event award; the awards module carries these fields and reads none.
struct AwardEvent : Award {
    bool IsPostcard = false;
    std::int64_t StartDateLong = 0;
    std::int64_t EndDateLong = 0;
    std::int32_t EventId = 0;
    AwardFrameType FrameType = AwardFrameType::None;
    AwardEventState EventState = AwardEventState::None;
    AwardEventType EventType = AwardEventType::None;
};

// JSON by field name. Reading keeps the defaults for absent keys and for
// null values; a value of the wrong kind throws nlohmann::json::exception.
// Enumeration numbers are carried as read.
void to_json(nlohmann::json& j, const Award& value);
void from_json(const nlohmann::json& j, Award& value);
void to_json(nlohmann::json& j, const AwardChallenge& value);
void from_json(const nlohmann::json& j, AwardChallenge& value);
void to_json(nlohmann::json& j, const AwardEvent& value);
void from_json(const nlohmann::json& j, AwardEvent& value);

}  // namespace Quillfern::Awards::DataTypes

namespace Quillfern::Awards {

// The legacy root record.
struct AwardsManagerData {
    std::string VersionStr;
    std::vector<DataTypes::AwardChallenge> MedalsChallenges;
    std::vector<DataTypes::AwardEvent> MedalsEvents;
    ActiveOptions Options = ActiveOptions::None;
    bool IsChallengesMigrated = false;
    bool IsEventsMigrated = false;
    std::int32_t TotalUnwatched = 0;
    // The record has been copied into a new AwardsDataModel.
    bool IsMigratedTo200 = false;
};

// As for the awards above; a null list reads as an empty one.
void to_json(nlohmann::json& j, const AwardsManagerData& value);
void from_json(const nlohmann::json& j, AwardsManagerData& value);

}  // namespace Quillfern::Awards
