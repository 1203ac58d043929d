/*
 * Converts the award records and the manager data to and from JSON. Writing starts from a new
 * object and sets the keys one by one, with enumerations as numbers. Reading goes through one
 * helper that skips missing keys, so partial input changes only the fields it names. The challenge
 * and event records run the base Award conversion and then handle their own keys in the same flat
 * object.
 */
#include "sdk/awards/formats/records/awards_manager_data.h"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace Quillfern::Awards::DataTypes {

namespace {

// Assigns the value under `key` when it is present and not null.
template <typename V>
void Read(const nlohmann::json& j, const char* key, V& out) {
    // For a value that is not an object, find gives end(), so `out` stays as it was.
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return;
    }
    // The cast keeps whatever number was stored, so the result may lie outside the named
    // enumerators.
    if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(it->get<std::underlying_type_t<V>>());
    } else {
        // Throws nlohmann's type_error when the JSON type does not fit; fields read earlier then
        // keep their new values.
        out = it->get<V>();
    }
}

// Gives the integer form that Read expects back for an enumeration.
template <typename E>
std::underlying_type_t<E> Number(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace

void to_json(nlohmann::json& j, const Award& value) {
    j = nlohmann::json::object();
    j["id"] = value.id;
    j["award_type"] = Number(value.award_type);
    j["state"] = Number(value.state);
    j["received_timestamp"] = value.received_timestamp;
    j["is_watched"] = value.is_watched;
    j["award_id"] = value.award_id;
    j["is_migrated"] = value.is_migrated;
}

void from_json(const nlohmann::json& j, Award& value) {
    Read(j, "id", value.id);
    Read(j, "award_type", value.award_type);
    Read(j, "state", value.state);
    Read(j, "received_timestamp", value.received_timestamp);
    Read(j, "is_watched", value.is_watched);
    Read(j, "award_id", value.award_id);
    Read(j, "is_migrated", value.is_migrated);
}

void to_json(nlohmann::json& j, const AwardChallenge& value) {
    // Has to come first: the base conversion replaces `j` with a new object and would drop keys
    // set before it. The cast selects the Award overload; without it this function would call
    // itself endlessly.
    to_json(j, static_cast<const Award&>(value));
    j["RequiredValue"] = value.RequiredValue;
    j["CurrentValue"] = value.CurrentValue;
    j["Month"] = value.Month;
    j["Year"] = value.Year;
}

void from_json(const nlohmann::json& j, AwardChallenge& value) {
    // The reference cast makes the base overload fill the Award part of this same object, not a
    // copy.
    from_json(j, static_cast<Award&>(value));
    Read(j, "RequiredValue", value.RequiredValue);
    Read(j, "CurrentValue", value.CurrentValue);
    Read(j, "Month", value.Month);
    Read(j, "Year", value.Year);
}

void to_json(nlohmann::json& j, const AwardEvent& value) {
    to_json(j, static_cast<const Award&>(value));
    j["IsPostcard"] = value.IsPostcard;
    j["StartDateLong"] = value.StartDateLong;
    j["EndDateLong"] = value.EndDateLong;
    j["EventId"] = value.EventId;
    j["FrameType"] = Number(value.FrameType);
    j["EventState"] = Number(value.EventState);
    j["EventType"] = Number(value.EventType);
}

void from_json(const nlohmann::json& j, AwardEvent& value) {
    from_json(j, static_cast<Award&>(value));
    Read(j, "IsPostcard", value.IsPostcard);
    Read(j, "StartDateLong", value.StartDateLong);
    Read(j, "EndDateLong", value.EndDateLong);
    Read(j, "EventId", value.EventId);
    Read(j, "FrameType", value.FrameType);
    Read(j, "EventState", value.EventState);
    Read(j, "EventType", value.EventType);
}

}  // namespace Quillfern::Awards::DataTypes

namespace Quillfern::Awards {

// These keys must match the ones in from_json letter for letter; a key renamed on one side only is
// skipped on reading without an error.
void to_json(nlohmann::json& j, const AwardsManagerData& value) {
    j = nlohmann::json::object();
    j["VersionStr"] = value.VersionStr;
    j["MedalsChallenges"] = value.MedalsChallenges;
    j["MedalsEvents"] = value.MedalsEvents;
    j["Options"] = static_cast<std::int32_t>(value.Options);
    j["IsChallengesMigrated"] = value.IsChallengesMigrated;
    j["IsEventsMigrated"] = value.IsEventsMigrated;
    j["TotalUnwatched"] = value.TotalUnwatched;
    j["IsMigratedTo200"] = value.IsMigratedTo200;
}

// Reading {"TotalUnwatched": 5} sets that one field to 5 and leaves the others at what `value`
// held before.
void from_json(const nlohmann::json& j, AwardsManagerData& value) {
    using DataTypes::Read;
    Read(j, "VersionStr", value.VersionStr);
    Read(j, "MedalsChallenges", value.MedalsChallenges);
    Read(j, "MedalsEvents", value.MedalsEvents);
    Read(j, "Options", value.Options);
    Read(j, "IsChallengesMigrated", value.IsChallengesMigrated);
    Read(j, "IsEventsMigrated", value.IsEventsMigrated);
    Read(j, "TotalUnwatched", value.TotalUnwatched);
    Read(j, "IsMigratedTo200", value.IsMigratedTo200);
}

}  // namespace Quillfern::Awards
