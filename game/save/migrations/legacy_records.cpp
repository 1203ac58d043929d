#include "game/save/migrations/legacy_records.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/save/records/record_json.h"

namespace Harrowdeck::Core {

using nlohmann::json;

// The members of the older shapes; the moves are written and read by hand
// below, through the stored move's form.
QUILL_RECORD_FIELDS(GameSave_10, QUILL_RECORD_FIELD(GameType), QUILL_RECORD_FIELD(GameName),
                    QUILL_RECORD_FIELD(LevelNumber), QUILL_RECORD_FIELD(Stats), QUILL_RECORD_FIELD(Cards),
                    QUILL_RECORD_FIELD(IsWin), QUILL_RECORD_FIELD(IsAutoSolveStarted), QUILL_RECORD_FIELD(Progress),
                    QUILL_RECORD_FIELD(DrawMode), QUILL_RECORD_FIELD(ScoreMode),
                    QUILL_RECORD_FIELD(CardsIndexesWithScore), QUILL_RECORD_FIELD(AppliedScores),
                    QUILL_RECORD_FIELD(GameStartPlacement), QUILL_RECORD_FIELD(StartEventSent),
                    QUILL_RECORD_FIELD(Difficulty))

namespace {

// Moves keep the stored move's member names and defaults (a missing target
// reads as 0, as older versions wrote it).
json FromMoves(const std::vector<SerializedMove>& moves) {
    return std::vector<Data::SerializedMove>(moves.begin(), moves.end());
}

std::vector<SerializedMove> ToMoves(const json& j) {
    std::vector<Data::SerializedMove> stored;
    Data::Json::Get(j, "Moves", stored);
    std::vector<SerializedMove> moves;
    for (const auto& move : stored) moves.push_back(move.ToMove());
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
    j = Data::Json::ToJson(v);
    j["Moves"] = FromMoves(v.Moves);
}

void from_json(const json& j, GameSave_10& v) {
    // Any other JSON value would read as a default game and replace nothing
    // but the player's real one; refuse it so the caller reports it.
    if (!j.is_object()) throw std::invalid_argument("a saved game must be a JSON object");
    v = Data::Json::FromJson<GameSave_10>(j);
    v.Moves = ToMoves(j);
}

}  // namespace Harrowdeck::Core

namespace Harrowdeck::Migration {

using nlohmann::json;

QUILL_RECORD_FIELDS(GameStats_v1_5_2, QUILL_RECORD_FIELD(MovesCount), QUILL_RECORD_FIELD(Score),
                    QUILL_RECORD_FIELD(TimeInSeconds))
QUILL_RECORD_FIELDS(GameSave_v1_5_2, QUILL_RECORD_FIELD(GameName), QUILL_RECORD_FIELD(LevelNumber),
                    QUILL_RECORD_FIELD(Stats), QUILL_RECORD_FIELD(Cards), QUILL_RECORD_FIELD(IsWin),
                    QUILL_RECORD_FIELD(IsAutoSolveStarted))

void to_json(json& j, const GameSave_v1_5_2& v) {
    j = Core::Data::Json::ToJson(v);
    j["Moves"] = Core::FromMoves(v.Moves);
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
