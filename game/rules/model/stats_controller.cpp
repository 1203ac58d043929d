#include "game/rules/model/stats_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Harrowdeck::Scripts::Klondike::Statistics {

std::string StatsModel::ToString() const {
    return "total games: " + std::to_string(TotalGames) + " wins: " + std::to_string(Wins) +
           " best time: " + std::to_string(BestTime) + " fewest moves: " + std::to_string(FewestMoves) + " " +
           "wins without undo: " + std::to_string(WinsWithoutUndo) + " best standart score: " +
           std::to_string(BestStandardScore) + " " + "best vegas score: " + std::to_string(BestVegasScore) +
           " current streak: " + std::to_string(CurrentStreak) + " longest streak: " + std::to_string(LongestStreak);
}

std::optional<StatsModel> StatsModel::FromLegacyJson(const std::string& text) {
    StatsModel s;
    if (text.empty()) return s;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto read = [&](const char* key, auto& field) {
        // A number that does not fit the field (1e20, 2.5) is skipped like one of another type.
        if (auto it = j.find(key); it != j.end()) {
            if (auto n = Engine::JsonNumberAs<std::decay_t<decltype(field)>>(*it)) field = *n;
        }
    };
    read("TotalGames", s.TotalGames);
    read("Wins", s.Wins);
    read("Loses", s.Loses);
    read("BestTime", s.BestTime);
    read("FewestMoves", s.FewestMoves);
    read("WinsWithoutUndo", s.WinsWithoutUndo);
    read("BestStandardScore", s.BestStandardScore);
    read("BestVegasScore", s.BestVegasScore);
    read("CurrentStreak", s.CurrentStreak);
    read("LongestStreak", s.LongestStreak);
    read("LeftHandMode", s.LeftHandMode);
    return s;
}

StatsController::~StatsController() { OnCurrentGameChanged(nullptr); }

void StatsController::Init() { _showStats = _values.GetBool(ShowStatsKey, true); }

void StatsController::OnCurrentGameChanged(Core::GameBase* game) {
    if (_game != nullptr && _token != 0) _game->UnsubscribeGameStateChanged(_token);
    _token = 0;
    _game = game;
    if (_game != nullptr) _token = _game->SubscribeGameStateChanged([this](Core::GameState s) { OnGameStateChanged(s); });
}

StatsModel StatsController::GetStats(Core::DrawMode mode) const { return _store.Load(Key(mode)).value_or(StatsModel{}); }

void StatsController::SetStats(Core::DrawMode mode, const StatsModel& stats) { _store.Save(Key(mode), stats); }

void StatsController::DeleteStats(Core::DrawMode mode) { _store.Delete(Key(mode)); }

void StatsController::SetShowDefaultStatsInGame(bool show) {
    _showStats = show;
    _values.SetBool(ShowStatsKey, show);
}

void StatsController::MigrateToSerializer() {
    for (Core::DrawMode mode : {Core::DrawMode::Draw1, Core::DrawMode::Draw3}) {
        auto record = StatsModel::FromLegacyJson(_store.LoadLegacyText(Key(mode)));
        _store.Save(Key(mode), record.value_or(StatsModel{}));
    }
}

void StatsController::OnGameStateChanged(Core::GameState state) {
    if (state != Core::GameState::Finished || _game == nullptr) return;
    const auto& stats = _game->Stats;
    if (stats.MovesCount <= 0 || _game->GameMode == Core::GameMode::Tutorial) return;
    const bool won = _game->Result == Core::GameResult::Won;
    const bool clean = won && stats.UsedUndoCount < 1;
    const int score = _game->ScoreMode == Core::ETypeScore::Prank ? 0 : stats.Score;
    StatsModel record = GetStats(_game->DrawMode);
    record.TotalGames += 1;
    if (won) {
        record.Wins += 1;
        // The best time and the fewest moves keep the better value (0 means none yet).
        if (record.BestTime == 0 || record.BestTime > stats.TimeInSeconds) record.BestTime = stats.TimeInSeconds;
        if (record.FewestMoves == 0 || record.FewestMoves > stats.MovesCount) record.FewestMoves = stats.MovesCount;
        if (clean) record.WinsWithoutUndo += 1;
        if (_game->ScoreMode == Core::ETypeScore::Vegas && score > record.BestVegasScore) record.BestVegasScore = score;
        if (_game->ScoreMode == Core::ETypeScore::Standard && score > record.BestStandardScore) record.BestStandardScore = score;
        record.CurrentStreak += 1;
        record.LongestStreak = std::max(record.LongestStreak, record.CurrentStreak);
    } else {
        record.CurrentStreak = 0;
    }
    SetStats(_game->DrawMode, record);
}

}  // namespace Harrowdeck::Scripts::Klondike::Statistics
