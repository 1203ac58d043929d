/*
 * Translates saved games between the session's form and the save module's record, and reads,
 * writes and deletes them through the data provider. Enums travel as integers and optional lists
 * as plain lists, where empty stands for absent. Loading rejects a record without counters,
 * converts the rest, then repairs the draw mode. Exceptions from the provider or the conversion
 * are caught and passed to the report callback if one is set.
 */
#include "game/session/storage/data_provider_game_save_store.h"

#include <exception>

namespace Harrowdeck::Session {

namespace {

// A list that was present but empty therefore comes back as absent. The iterator range also lets
// the stored element type differ from T.
template <typename T, typename List>
std::optional<std::vector<T>> PresentUnlessEmpty(const List& list) {
    if (list.empty()) return std::nullopt;
    return std::vector<T>(list.begin(), list.end());
}

}  // namespace

Core::Data::GameSave DataProviderGameSaveStore::ToStored(const GameSave& save) {
    Core::Data::GameSave stored;
    stored.SaveKey = save.SaveKey;
    stored.ResultInt = static_cast<std::int32_t>(save.Result);
    stored.LevelNumber = save.LevelNumber;
    stored.DrawModeInt = static_cast<std::int32_t>(save.DrawMode);
    stored.SuitsModeInt = static_cast<std::int32_t>(save.SuitsMode);
    stored.ScoreModeInt = static_cast<std::int32_t>(save.ScoreMode);
    stored.GameModeInt = static_cast<std::int32_t>(save.GameMode);
    stored.Progress = save.Progress;
    stored.Stats = save.Stats;
    // An absent list leaves the stored one empty, which FromStored turns back into absent.
    if (save.Cards) stored.Cards.assign(save.Cards->begin(), save.Cards->end());
    if (save.Moves)
        for (const auto& move : *save.Moves) stored.Moves.emplace_back(move);
    if (save.CardsIndexesWithScore) stored.CardsIndexesWithScore = *save.CardsIndexesWithScore;
    if (save.AppliedScores) stored.AppliedScores = *save.AppliedScores;
    stored.GameStartPlacement = save.GameStartPlacement;
    stored.GameWasStarted = save.GameWasStarted;
    stored.StartEventSent = save.StartEventSent;
    stored.DifficultyInt = static_cast<std::int32_t>(save.Difficulty);
    stored.GameType = static_cast<std::int32_t>(save.GameType);
    return stored;
}

GameSave DataProviderGameSaveStore::FromStored(const Core::Data::GameSave& stored) {
    GameSave save;
    save.SaveKey = stored.SaveKey;
    // The enum casts check nothing, so an unknown number passes through as it is; TryGet
    // afterwards checks the draw mode alone.
    save.Result = static_cast<Core::GameResult>(stored.ResultInt);
    save.LevelNumber = stored.LevelNumber;
    save.DrawMode = static_cast<Core::DrawMode>(stored.DrawModeInt);
    save.SuitsMode = static_cast<Core::SuitsMode>(stored.SuitsModeInt);
    save.ScoreMode = static_cast<Core::ETypeScore>(stored.ScoreModeInt);
    save.GameMode = static_cast<Core::GameMode>(stored.GameModeInt);
    save.Progress = stored.Progress;
    // TryGet turns away records without counters beforehand, so this default serves direct callers
    // of FromStored.
    save.Stats = stored.Stats.value_or(Core::GameStats{});
    save.Cards = PresentUnlessEmpty<std::int32_t>(stored.Cards);
    // Moves need ToMove() one by one, so the list helper does not fit. The optional must be filled
    // with an empty vector before anything is pushed.
    if (!stored.Moves.empty()) {
        save.Moves.emplace();
        for (const auto& move : stored.Moves) save.Moves->push_back(move.ToMove());
    }
    save.CardsIndexesWithScore = PresentUnlessEmpty<std::uint8_t>(stored.CardsIndexesWithScore);
    save.AppliedScores = PresentUnlessEmpty<std::int32_t>(stored.AppliedScores);
    save.GameStartPlacement = stored.GameStartPlacement;
    save.GameWasStarted = stored.GameWasStarted;
    save.StartEventSent = stored.StartEventSent;
    save.Difficulty = static_cast<DifficultGame>(stored.DifficultyInt);
    save.GameType = static_cast<Core::GameType>(stored.GameType);
    return save;
}

IGameSaveStore::Source DataProviderGameSaveStore::TryGet(const std::string& key, GameSave& out) {
    if (key.empty()) return Source::None;
    try {
        // Asking first separates a missing key, which returns quietly, from a record that exists
        // but cannot be decoded.
        if (!_provider.HasKey(key)) return Source::None;
        const auto stored = _provider.GetValue<Core::Data::GameSave>(key, Core::Data::GameSave{});
        if (!stored.Stats) return Source::None;  // undecodable: the provider has reported it
        // Assigned after the checks above, so a missing or rejected record leaves the caller's
        // object as it was.
        out = FromStored(stored);
    } catch (const std::exception& e) {
        if (_report) _report(key, e.what());
        return Source::None;
    }
    const auto mode = out.DrawMode;
    // The repair changes the returned copy and not the stored record, so loading the same record
    // again reports it again.
    if (mode != Core::DrawMode::Draw1 && mode != Core::DrawMode::Draw3 && mode != Core::DrawMode::None) {
        if (_report) _report(key, "unplayable draw mode " + std::to_string(static_cast<int>(mode)) + ", read as Draw1");
        out.DrawMode = Core::DrawMode::Draw1;
    }
    return Source::File;
}

void DataProviderGameSaveStore::Set(const std::string& key, const GameSave& save) {
    if (key.empty()) return;
    try {
        // The conversion runs inside the try as well, so its exceptions are reported too. The
        // caller gets no result, and the report is the one sign of failure here.
        _provider.SetValue<Core::Data::GameSave>(key, ToStored(save));
    } catch (const std::exception& e) {
        if (_report) _report(key, e.what());
    }
}

void DataProviderGameSaveStore::Delete(const std::string& key) {
    if (key.empty()) return;
    try {
        _provider.Delete(key);
    } catch (const std::exception& e) {
        if (_report) _report(key, e.what());
    }
}

}  // namespace Harrowdeck::Session
