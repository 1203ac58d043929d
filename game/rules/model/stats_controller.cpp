/*
 * Keeps one statistics record per draw mode and updates it when the watched game finishes. Setting
 * the current game subscribes to its state changes; on the finished state the record is loaded
 * from the store, changed and saved back. The flag for showing statistics in the game lives apart
 * from the records, in the value store, with a copy in memory that Init fills. Records in the
 * older JSON text form are read field by field and saved in the store's present form by the
 * migration.
 */
#include "game/rules/model/stats_controller.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Harrowdeck::Scripts::Klondike::Statistics {

std::string ToString(const StatsModel& s) {
    return "total games: " + std::to_string(s.TotalGames) + " wins: " + std::to_string(s.Wins) +
           " best time: " + std::to_string(s.BestTime) + " fewest moves: " + std::to_string(s.FewestMoves) + " " +
           "wins without undo: " + std::to_string(s.WinsWithoutUndo) +
           " best standart score: " + std::to_string(s.BestStandardScore) + " " +
           "best vegas score: " + std::to_string(s.BestVegasScore) +
           " current streak: " + std::to_string(s.CurrentStreak) +
           " longest streak: " + std::to_string(s.LongestStreak);
}

// Empty text means no statistics yet and gives a default record; text that is not a JSON object
// gives no record at all. Fields that are absent keep their defaults.
std::optional<StatsModel> FromLegacyJson(const std::string& text) {
    StatsModel s;
    if (text.empty()) return s;
    // The last argument turns exceptions off, so bad text comes back as a discarded value that the
    // next line tests for.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Quillfern::Serializer::ForEachField<StatsModel>([&](const auto& field) {
        using Value = typename std::decay_t<decltype(field)>::ValueType;
        // A number that does not fit the field (1e20, 2.5) is skipped like one of another type.
        if (auto it = j.find(field.Name); it != j.end()) {
            if (auto n = Engine::JsonNumberAs<Value>(*it)) s.*field.Member = *n;
        }
    });
    return s;
}

StatsController::~StatsController() {
    // Drops the subscription, whose callback holds a pointer to this controller.
    OnCurrentGameChanged(nullptr);
}

void StatsController::Init() {
    _showStats = _values.GetBool(ShowStatsKey, true);
}

void StatsController::OnCurrentGameChanged(Core::GameBase* game) {
    // The old subscription goes first, so a game that is no longer current cannot add to the
    // record. Passing null only unsubscribes.
    _token.Reset();
    _game = game;
    if (_game != nullptr)
        _token = _game->SubscribeGameStateChanged([this](Core::GameState s) { OnGameStateChanged(s); });
}

StatsModel StatsController::GetStats(Core::DrawMode mode) const {
    // A mode with nothing stored reads as a default record, so callers need no special case for
    // the first game.
    return _store.Load(Key(mode)).value_or(StatsModel{});
}

void StatsController::SetStats(Core::DrawMode mode, const StatsModel& stats) {
    _store.Save(Key(mode), stats);
}

void StatsController::DeleteStats(Core::DrawMode mode) {
    _store.Delete(Key(mode));
}

void StatsController::SetShowDefaultStatsInGame(bool show) {
    _showStats = show;
    _values.SetBool(ShowStatsKey, show);
}

void StatsController::MigrateToSerializer() {
    for (Core::DrawMode mode : {Core::DrawMode::Draw1, Core::DrawMode::Draw3}) {
        // The old text is read before the save because both use the same key. Text that cannot be
        // read ends up as a default record.
        auto record = FromLegacyJson(_store.LoadLegacyText(Key(mode)));
        _store.Save(Key(mode), record.value_or(StatsModel{}));
    }
}

void StatsController::OnGameStateChanged(Core::GameState state) {
    if (state != Core::GameState::Finished || _game == nullptr) return;
    const auto& stats = _game->Stats;
    // A game finished without a move, or a tutorial, changes nothing: it neither adds to the total
    // nor breaks a streak.
    if (stats.MovesCount <= 0 || _game->GameMode == Core::GameMode::Tutorial) return;
    const bool won = _game->Result == Core::GameResult::Won;
    const bool clean = won && stats.UsedUndoCount < 1;
    const int score = _game->ScoreMode == Core::ETypeScore::Prank ? 0 : stats.Score;
    // The mode of the finished game picks the record, so draw-one and draw-three results stay
    // apart.
    StatsModel record = GetStats(_game->DrawMode);
    record.TotalGames += 1;
    if (won) {
        record.Wins += 1;
        // The best time and the fewest moves keep the better value (0 means none yet).
        if (record.BestTime == 0 || record.BestTime > stats.TimeInSeconds) record.BestTime = stats.TimeInSeconds;
        if (record.FewestMoves == 0 || record.FewestMoves > stats.MovesCount) record.FewestMoves = stats.MovesCount;
        if (clean) record.WinsWithoutUndo += 1;
        // Best scores change only on a win, and each scoring mode has its own, so Vegas and
        // standard scores are not compared.
        if (_game->ScoreMode == Core::ETypeScore::Vegas && score > record.BestVegasScore) record.BestVegasScore = score;
        if (_game->ScoreMode == Core::ETypeScore::Standard && score > record.BestStandardScore)
            record.BestStandardScore = score;
        record.CurrentStreak += 1;
        // With current and longest both at 4, a win makes both 5; a loss after that resets the
        // current streak to 0 and leaves the longest at 5.
        record.LongestStreak = std::max(record.LongestStreak, record.CurrentStreak);
    } else {
        record.CurrentStreak = 0;
    }
    SetStats(_game->DrawMode, record);
}

}  // namespace Harrowdeck::Scripts::Klondike::Statistics
