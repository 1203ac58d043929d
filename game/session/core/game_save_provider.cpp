#include "game/session/core/game_save_provider.h"

#include <algorithm>

#include "game/session/harrowdeck_game.h"

namespace Harrowdeck::Session {

GameSaveProvider::GameSaveProvider(IGameSaveStore& store, Listeners listeners) : _store(store), _listeners(listeners) {}

std::optional<GameSave> GameSaveProvider::GetSave(const std::string& key) {
    auto record = GetSaveRecord(key);
    if (!record) return std::nullopt;
    return std::move(record->Save);
}

std::optional<GameSaveRecord> GameSaveProvider::GetSaveRecord(const std::string& key) {
    const auto cached = std::find_if(_cache.begin(), _cache.end(), [&](const auto& e) { return e.first == key; });
    if (cached != _cache.end()) return cached->second;
    GameSaveRecord record;
    const auto source = _store.TryGet(key, record);
    if (source == IGameSaveStore::Source::None) return std::nullopt;
    // A record damaged by an older version is replaced by its legacy reading,
    // but only one that came from the preference store: a binary record of
    // ours reads empty lists as absent, and a stale legacy record left under
    // the key must not replace a newer save.
    const bool damaged =
        !record.Save.AppliedScores.has_value() || (record.Save.StartEventSent && !record.Save.GameWasStarted);
    if (damaged && source == IGameSaveStore::Source::Preferences) {
        if (auto legacy = _store.TryGetLegacy(key)) record = std::move(*legacy);
    }
    if (record.Save.SaveKey.empty()) record.Save.SaveKey = key;
    Cache(key, record);
    return record;
}

void GameSaveProvider::SaveGame(HarrowdeckGame& game) {
    if (game.State() == Core::GameState::Finished) return;
    SaveGame(game.SaveKey, game);
}

void GameSaveProvider::SaveGame(const std::string& key, HarrowdeckGame& game) {
    GameSaveRecord record{CreateSave(game), game.Progress()};
    _store.Set(key, record);
    Cache(key, record);
    ReportProgress(record);
    game.LastTimeSaved = game.Stats.TimeInSeconds;
}

GameSave GameSaveProvider::CreateSave(HarrowdeckGame& game) {
    GameSave save;
    save.AppliedScores = game.AppliedScores;
    save.Cards = game.Cards();
    save.CardsIndexesWithScore = game.CardsIndexesWithScore;
    save.DrawMode = game.DrawMode;
    save.GameMode = game.Mode();
    save.GameStartPlacement = game.GameStartPlacement;
    save.GameWasStarted = game.GameWasStarted;
    save.Moves = game.Moves;
    save.Stats = game.Stats;
    save.SaveKey = game.SaveKey;
    save.LevelNumber = game.LevelNumber();
    save.Result = game.Result;
    save.SuitsMode = game.SuitsMode;
    save.ScoreMode = game.ScoreMode;
    save.Difficulty = game.Difficulty;
    return save;
}

void GameSaveProvider::DeleteSave(HarrowdeckGame& game) {
    const auto record = GetSaveRecord(game.SaveKey);
    if (game.Mode() == Core::GameMode::DailyChallenge && _listeners.Daily != nullptr) {
        _listeners.Daily->ChangeLevelProgress(_listeners.Daily->LastSelectedDate(), 0.0f);
    } else if (game.Mode() == Core::GameMode::LiveOps && record && _listeners.LiveOps != nullptr &&
               game.Result != Core::GameResult::Won) {
        // A won level's save goes once the win has completed the level; its progress stays whole.
        _listeners.LiveOps->HandleGameDeleted(record->Save);
    }
    _store.Delete(game.SaveKey);
    std::erase_if(_cache, [&](const auto& e) { return e.first == game.SaveKey; });
}

void GameSaveProvider::Cache(const std::string& key, const GameSaveRecord& record) {
    const auto it = std::find_if(_cache.begin(), _cache.end(), [&](const auto& e) { return e.first == key; });
    if (it != _cache.end()) {
        it->second = record;
        return;
    }
    if (_cache.size() >= MaxSavesInMemory) _cache.erase(_cache.begin());
    _cache.emplace_back(key, record);
}

void GameSaveProvider::ReportProgress(const GameSaveRecord& record) {
    switch (record.Save.GameMode) {
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            if (_listeners.Events != nullptr) _listeners.Events->OnLevelProgressChanged(record.Save, record.Progress);
            break;
        case Core::GameMode::LiveOps:
            if (_listeners.LiveOps != nullptr) _listeners.LiveOps->HandleGameSaved(record.Save, record.Progress);
            break;
        case Core::GameMode::DailyChallenge:
            if (_listeners.Daily != nullptr) {
                _listeners.Daily->ChangeLevelProgress(_listeners.Daily->LastSelectedDate(), record.Progress);
            }
            break;
        default:
            break;
    }
}

}  // namespace Harrowdeck::Session
