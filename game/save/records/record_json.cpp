/*
 * Connects records to nlohmann::json, which finds these functions through the namespace of each
 * type, so they must stay in it. GameStats, SerializedMove and GameSave are read leniently.
 */
#include "game/save/records/record_json.h"

namespace Harrowdeck::Core {
void to_json(nlohmann::json& j, const GameStats& stats) {
    j = Data::Json::ToJson(stats);
}
void from_json(const nlohmann::json& j, GameStats& stats) {
    // Replaces the whole target: members missing from the JSON become defaults, not their earlier
    // values.
    stats = Data::Json::FromJson<GameStats>(j);
}
// Takes the strict form directly.
void to_json(nlohmann::json& j, const LiveOpsStatsSave& save) {
    Records::WriteJson(j, save);
}
void from_json(const nlohmann::json& j, LiveOpsStatsSave& save) {
    Records::ReadJson(j, save);
}
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {

void to_json(nlohmann::json& j, const SerializedMove& move) {
    j = Json::ToJson(move);
}
void from_json(const nlohmann::json& j, SerializedMove& move) {
    move = Json::FromJson<SerializedMove>(j);
}

void to_json(nlohmann::json& j, const GameSave& save) {
    j = Json::ToJson(save);
}
void from_json(const nlohmann::json& j, GameSave& save) {
    save = Json::FromJson<GameSave>(j);
}

}  // namespace Harrowdeck::Core::Data
