#pragma once
// JSON forms of the saved-game pieces (members named after the fields), as
// older versions kept them in the preference store and as the debug export
// writes them.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rules/model/game_stats.h"
#include "game/rules/moves/move.h"
#include "game/save/records/game_save.h"

namespace Harrowdeck::Core::Data::Json {

nlohmann::json FromMove(const SerializedMove& move);
SerializedMove ToMove(const nlohmann::json& j);
nlohmann::json FromMoves(const std::vector<SerializedMove>& moves);
// The moves under `name`, or none when it is missing or not an array.
std::vector<SerializedMove> ToMoves(const nlohmann::json& j, std::string_view name);
nlohmann::json FromStats(const GameStats& stats);
GameStats ToStats(const nlohmann::json& j);

// Reads the member `name` into `out` when it is present and not null.
template <typename T>
void Get(const nlohmann::json& j, std::string_view name, T& out) {
    const auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

template <typename E>
void GetEnum(const nlohmann::json& j, std::string_view name, E& out) {
    auto raw = static_cast<std::int32_t>(out);
    Get(j, name, raw);
    out = static_cast<E>(raw);
}

}  // namespace Harrowdeck::Core::Data::Json

namespace Harrowdeck::Core::Data {
void to_json(nlohmann::json& j, const GameSave& save);
void from_json(const nlohmann::json& j, GameSave& save);
}  // namespace Harrowdeck::Core::Data
