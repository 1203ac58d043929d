#include "game/save/migrations/legacy_records.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/save/records/record_json.h"

namespace Harrowdeck::Core {

using Data::Json::Get;
using Data::Json::GetEnum;
using nlohmann::json;

namespace {

// Moves keep the stored move's member names and defaults (a missing target
// reads as 0, as older versions wrote it).
json FromMoves(const std::vector<SerializedMove>& moves) {
    std::vector<Data::SerializedMove> stored(moves.begin(), moves.end());
    return Data::Json::FromMoves(stored);
}

std::vector<SerializedMove> ToMoves(const json& j) {
    std::vector<SerializedMove> moves;
    for (const auto& move : Data::Json::ToMoves(j, "Moves")) moves.push_back(move.ToMove());
    return moves;
}

}  // namespace

GameSave_10 GameSave_10::Clone(const Migration::GameSave_v1_5_2& save, bool isDaily, Core::DrawMode drawMode,
                               ETypeScore scoreMode) {
    GameSave_10 out;
    out.GameType = isDaily ? Core::GameType::Daily : Core::GameType::Random;
    out.GameName = Core::ToString(out.GameType);
    out.LevelNumber = save.LevelNumber;
    out.Moves = save.Moves;
    out.Cards = save.Cards;
    out.IsWin = save.IsWin;
    out.IsAutoSolveStarted = save.IsAutoSolveStarted;
    out.Progress = 0.0f;
    out.DrawMode = drawMode;
    out.ScoreMode = scoreMode;
    out.Stats = GameStats::Clone(save.Stats.MovesCount, save.Stats.Score, save.Stats.TimeInSeconds);
    out.Difficulty = LegacyDifficulty::None;
    return out;
}

std::string GameSave_10::ToString() const {
    return GameName + " level " + std::to_string(LevelNumber) + " moves " + std::to_string(Moves.size()) + " cards " +
           std::to_string(Cards.size()) + " win " + (IsWin ? "true" : "false") + " " +
           (Stats ? Stats->ToString() : "no stats");
}

void to_json(json& j, const GameSave_10& v) {
    j = json{{"GameType", static_cast<std::int32_t>(v.GameType)},
             {"GameName", v.GameName},
             {"LevelNumber", v.LevelNumber},
             {"Moves", FromMoves(v.Moves)},
             {"Stats", v.Stats ? Data::Json::FromStats(*v.Stats) : json(nullptr)},
             {"Cards", v.Cards},
             {"IsWin", v.IsWin},
             {"IsAutoSolveStarted", v.IsAutoSolveStarted},
             {"Progress", v.Progress},
             {"DrawMode", static_cast<std::int32_t>(v.DrawMode)},
             {"ScoreMode", static_cast<std::int32_t>(v.ScoreMode)},
             {"CardsIndexesWithScore", v.CardsIndexesWithScore},
             {"AppliedScores", v.AppliedScores},
             {"GameStartPlacement", v.GameStartPlacement},
             {"StartEventSent", v.StartEventSent},
             {"Difficulty", static_cast<std::int32_t>(v.Difficulty)}};
}

void from_json(const json& j, GameSave_10& v) {
    // Any other JSON value would read as a default game and replace nothing
    // but the player's real one; refuse it so the caller reports it.
    if (!j.is_object()) throw std::invalid_argument("a saved game must be a JSON object");
    v = GameSave_10{};
    GetEnum(j, "GameType", v.GameType);
    Get(j, "GameName", v.GameName);
    Get(j, "LevelNumber", v.LevelNumber);
    v.Moves = ToMoves(j);
    if (const auto it = j.find("Stats"); it != j.end() && it->is_object()) v.Stats = Data::Json::ToStats(*it);
    Get(j, "Cards", v.Cards);
    Get(j, "IsWin", v.IsWin);
    Get(j, "IsAutoSolveStarted", v.IsAutoSolveStarted);
    Get(j, "Progress", v.Progress);
    GetEnum(j, "DrawMode", v.DrawMode);
    GetEnum(j, "ScoreMode", v.ScoreMode);
    Get(j, "CardsIndexesWithScore", v.CardsIndexesWithScore);
    Get(j, "AppliedScores", v.AppliedScores);
    Get(j, "GameStartPlacement", v.GameStartPlacement);
    Get(j, "StartEventSent", v.StartEventSent);
    GetEnum(j, "Difficulty", v.Difficulty);
}

}  // namespace Harrowdeck::Core

namespace Harrowdeck::Migration {

using nlohmann::json;

void to_json(json& j, const GameSave_v1_5_2& v) {
    j = json{
        {"GameName", v.GameName},
        {"LevelNumber", v.LevelNumber},
        {"Moves", Core::FromMoves(v.Moves)},
        {"Stats",
         json{{"MovesCount", v.Stats.MovesCount}, {"Score", v.Stats.Score}, {"TimeInSeconds", v.Stats.TimeInSeconds}}},
        {"Cards", v.Cards},
        {"IsWin", v.IsWin},
        {"IsAutoSolveStarted", v.IsAutoSolveStarted}};
}

void from_json(const json& j, GameSave_v1_5_2& v) {
    // The GameSave_10 reader knows the shared member names; reuse it.
    const auto as10 = j.get<Core::GameSave_10>();
    v = GameSave_v1_5_2{};
    v.GameName = as10.GameName;
    v.LevelNumber = as10.LevelNumber;
    v.Moves = as10.Moves;
    v.Cards = as10.Cards;
    v.IsWin = as10.IsWin;
    v.IsAutoSolveStarted = as10.IsAutoSolveStarted;
    if (const auto it = j.find("Stats"); it != j.end() && it->is_object()) {
        v.Stats.MovesCount = it->value("MovesCount", 0);
        v.Stats.Score = it->value("Score", 0);
        v.Stats.TimeInSeconds = it->value("TimeInSeconds", 0);
    }
}

}  // namespace Harrowdeck::Migration
