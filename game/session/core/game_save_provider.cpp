/*
 * Carries saves between a running game, a small cache in memory and the store, and reports level
 * progress to the listener of the game's mode. A read tries the cache first and then the store,
 * where a damaged record may be repaired. A write takes a snapshot of the game, stores it, caches
 * it and reports it. The cache and the store have to change together, because a cached save is
 * returned without asking the store.
 */
#include "game/session/core/game_save_provider.h"

#include <algorithm>

#include "game/session/harrowdeck_game.h"

namespace Harrowdeck::Session {

GameSaveProvider::GameSaveProvider(IGameSaveStore& store, Listeners listeners) : _store(store), _listeners(listeners) {}

std::optional<GameSave> GameSaveProvider::GetSave(const std::string& key) {
    const auto cached = std::find_if(_cache.begin(), _cache.end(), [&](const auto& e) { return e.first == key; });
    if (cached != _cache.end()) return cached->second;
    GameSave save;
    const auto source = _store.TryGet(key, save);
    if (source == IGameSaveStore::Source::None) return std::nullopt;
    // A record damaged by an older version is replaced by its legacy reading,
    // but only one that came from the preference store: a binary record of
    // ours reads empty lists as absent, and a stale legacy record left under
    // the key must not replace a newer save.
    const bool damaged = !save.AppliedScores.has_value() || (save.StartEventSent && !save.GameWasStarted);
    if (damaged && source == IGameSaveStore::Source::Preferences) {
        // If there is no legacy reading either, the damaged record is used as it was read.
        if (auto legacy = _store.TryGetLegacy(key)) save = std::move(*legacy);
    }
    if (save.SaveKey.empty()) save.SaveKey = key;
    // The repaired save is cached but not written back here, so a repair is not repeated while the
    // entry stays in the cache.
    Cache(key, save);
    return save;
}

void GameSaveProvider::SaveGame(HarrowdeckGame& game) {
    // Keeps a late save from bringing back the slot of a finished game. The overload that takes a
    // key has no such check.
    if (game.State() == Core::GameState::Finished) return;
    SaveGame(game.SaveKey, game);
}

void GameSaveProvider::SaveGame(const std::string& key, HarrowdeckGame& game) {
    const GameSave save = CreateSave(game);
    _store.Set(key, save);
    Cache(key, save);
    ReportProgress(save);
    // Comes last, so an exception from the store or a listener leaves the time of the last
    // completed save.
    game.LastTimeSaved = game.Stats.TimeInSeconds;
}

// A GameSave field that is not set here goes to the store with its default value, so a new saved
// field needs its line here too.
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
    save.Progress = game.Progress();
    return save;
}

void GameSaveProvider::DeleteSave(HarrowdeckGame& game) {
    // Read before the deletion below, as the live-ops listener is handed the save itself; if none
    // is found, that listener is not called.
    const auto save = GetSave(game.SaveKey);
    if (game.Mode() == Core::GameMode::DailyChallenge && _listeners.Daily != nullptr) {
        // Uses the last selected date, the same one ReportProgress writes to.
        _listeners.Daily->ChangeLevelProgress(_listeners.Daily->LastSelectedDate(), 0.0f);
    } else if (game.Mode() == Core::GameMode::LiveOps && save && _listeners.LiveOps != nullptr &&
               game.Result != Core::GameResult::Won) {
        // A won level's save goes once the win has completed the level; its progress stays whole.
        _listeners.LiveOps->HandleGameDeleted(*save);
    }
    _store.Delete(game.SaveKey);
    // Without this, GetSave would go on returning the deleted save from memory.
    std::erase_if(_cache, [&](const auto& e) { return e.first == game.SaveKey; });
}

void GameSaveProvider::Cache(const std::string& key, const GameSave& save) {
    const auto it = std::find_if(_cache.begin(), _cache.end(), [&](const auto& e) { return e.first == key; });
    if (it != _cache.end()) {
        // Replaced in place, so an updated entry keeps its position and does not count as newer.
        it->second = save;
        return;
    }
    // The front entry is the one added first. With room for three, adding D to A, B, C leaves B,
    // C, D, even if A was updated last. SaveGame and GetSave cache only what the store was given
    // or returned, so a dropped save can be read again.
    if (_cache.size() >= MaxSavesInMemory) _cache.erase(_cache.begin());
    _cache.emplace_back(key, save);
}

void GameSaveProvider::ReportProgress(const GameSave& save) {
    // Modes without a case, such as Random, HighScore and Tutorial, report no progress.
    switch (save.GameMode) {
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            if (_listeners.Events != nullptr) _listeners.Events->OnLevelProgressChanged(save, save.Progress);
            break;
        case Core::GameMode::LiveOps:
            if (_listeners.LiveOps != nullptr) _listeners.LiveOps->HandleGameSaved(save, save.Progress);
            break;
        case Core::GameMode::DailyChallenge:
            if (_listeners.Daily != nullptr) {
                _listeners.Daily->ChangeLevelProgress(_listeners.Daily->LastSelectedDate(), save.Progress);
            }
            break;
        default:
            break;
    }
}

}  // namespace Harrowdeck::Session
