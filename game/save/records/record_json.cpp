#include "game/save/records/record_json.h"

namespace Harrowdeck::Core::Data::Json {

using nlohmann::json;

json FromMove(const SerializedMove& m) {
    return json{{"SourceId", m.SourceId},
                {"TargetId", m.TargetId},
                {"MoveActionInt", m.MoveActionInt},
                {"MoveTypeInt", m.MoveTypeInt},
                {"Cards", m.Cards},
                {"Score", m.Score},
                {"OpenCardScoreValue", m.OpenCardScoreValue},
                {"ScoreValue", m.ScoreValue}};
}

SerializedMove ToMove(const json& j) {
    SerializedMove m;
    Get(j, "SourceId", m.SourceId);
    Get(j, "TargetId", m.TargetId);
    Get(j, "MoveActionInt", m.MoveActionInt);
    Get(j, "MoveTypeInt", m.MoveTypeInt);
    Get(j, "Cards", m.Cards);
    Get(j, "Score", m.Score);
    Get(j, "OpenCardScoreValue", m.OpenCardScoreValue);
    Get(j, "ScoreValue", m.ScoreValue);
    return m;
}

json FromMoves(const std::vector<SerializedMove>& moves) {
    json a = json::array();
    for (const auto& m : moves) a.push_back(FromMove(m));
    return a;
}

std::vector<SerializedMove> ToMoves(const json& j, std::string_view name) {
    std::vector<SerializedMove> moves;
    const auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return moves;
    for (const auto& m : *it) moves.push_back(ToMove(m));
    return moves;
}

json FromStats(const GameStats& s) {
    return json{{"MovesCount", s.MovesCount},
                {"TimeInSeconds", s.TimeInSeconds},
                {"WastePassesCount", s.WastePassesCount},
                {"UsedHintsCount", s.UsedHintsCount},
                {"UsedUndoCount", s.UsedUndoCount},
                {"AutoSolveShowed", s.AutoSolveShowed},
                {"NoMoreMovesShowCount", s.NoMoreMovesShowCount},
                {"JokersCount", s.JokersCount},
                {"FaceUpsCount", s.FaceUpsCount},
                {"AcesBoosterCount", s.AcesBoosterCount},
                {"Score", s.Score},
                {"RewardedRerollPopupShowCount", s.RewardedRerollPopupShowCount},
                {"RerollCount", s.RerollCount},
                {"StartRerollCount", s.StartRerollCount},
                {"MaxRewardedRerollStageCount", s.MaxRewardedRerollStageCount},
                {"IsSetPasslimitData", s.IsSetPasslimitData}};
}

GameStats ToStats(const json& j) {
    GameStats s;
    Get(j, "MovesCount", s.MovesCount);
    Get(j, "TimeInSeconds", s.TimeInSeconds);
    Get(j, "WastePassesCount", s.WastePassesCount);
    Get(j, "UsedHintsCount", s.UsedHintsCount);
    Get(j, "UsedUndoCount", s.UsedUndoCount);
    Get(j, "AutoSolveShowed", s.AutoSolveShowed);
    Get(j, "NoMoreMovesShowCount", s.NoMoreMovesShowCount);
    Get(j, "JokersCount", s.JokersCount);
    Get(j, "FaceUpsCount", s.FaceUpsCount);
    Get(j, "AcesBoosterCount", s.AcesBoosterCount);
    Get(j, "Score", s.Score);
    Get(j, "RewardedRerollPopupShowCount", s.RewardedRerollPopupShowCount);
    Get(j, "RerollCount", s.RerollCount);
    Get(j, "StartRerollCount", s.StartRerollCount);
    Get(j, "MaxRewardedRerollStageCount", s.MaxRewardedRerollStageCount);
    Get(j, "IsSetPasslimitData", s.IsSetPasslimitData);
    return s;
}

}  // namespace Harrowdeck::Core::Data::Json

namespace Harrowdeck::Core {
void to_json(nlohmann::json& j, const GameStats& stats) {
    j = Data::Json::FromStats(stats);
}
void from_json(const nlohmann::json& j, GameStats& stats) {
    stats = Data::Json::ToStats(j);
}
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {

using nlohmann::json;

void to_json(json& j, const SerializedMove& move) {
    j = Json::FromMove(move);
}
void from_json(const json& j, SerializedMove& move) {
    move = Json::ToMove(j);
}

void to_json(json& j, const GameSave& v) {
    j = json{{"SaveKey", v.SaveKey},
             {"ResultInt", v.ResultInt},
             {"LevelNumber", v.LevelNumber},
             {"DrawModeInt", v.DrawModeInt},
             {"SuitsModeInt", v.SuitsModeInt},
             {"ScoreModeInt", v.ScoreModeInt},
             {"GameModeInt", v.GameModeInt},
             {"Progress", v.Progress},
             {"Stats", v.Stats ? Json::FromStats(*v.Stats) : json(nullptr)},
             {"Cards", v.Cards},
             {"Moves", Json::FromMoves(v.Moves)},
             {"CardsIndexesWithScore", v.CardsIndexesWithScore},
             {"AppliedScores", v.AppliedScores},
             {"GameStartPlacement", v.GameStartPlacement},
             {"GameWasStarted", v.GameWasStarted},
             {"StartEventSent", v.StartEventSent},
             {"DifficultyInt", v.DifficultyInt},
             {"GameType", v.GameType}};
}

void from_json(const json& j, GameSave& v) {
    v = GameSave{};
    Json::Get(j, "SaveKey", v.SaveKey);
    Json::Get(j, "ResultInt", v.ResultInt);
    Json::Get(j, "LevelNumber", v.LevelNumber);
    Json::Get(j, "DrawModeInt", v.DrawModeInt);
    Json::Get(j, "SuitsModeInt", v.SuitsModeInt);
    Json::Get(j, "ScoreModeInt", v.ScoreModeInt);
    Json::Get(j, "GameModeInt", v.GameModeInt);
    Json::Get(j, "Progress", v.Progress);
    if (const auto it = j.find("Stats"); it != j.end() && it->is_object()) v.Stats = Json::ToStats(*it);
    Json::Get(j, "Cards", v.Cards);
    v.Moves = Json::ToMoves(j, "Moves");
    Json::Get(j, "CardsIndexesWithScore", v.CardsIndexesWithScore);
    Json::Get(j, "AppliedScores", v.AppliedScores);
    Json::Get(j, "GameStartPlacement", v.GameStartPlacement);
    Json::Get(j, "GameWasStarted", v.GameWasStarted);
    Json::Get(j, "StartEventSent", v.StartEventSent);
    Json::Get(j, "DifficultyInt", v.DifficultyInt);
    Json::Get(j, "GameType", v.GameType);
}

}  // namespace Harrowdeck::Core::Data
