/*
 * Decides from one stored save and the run state what can be continued, and separately prepares
 * and exports saves for debugging. Validate pulls its inputs through the callbacks in Sources and
 * keeps the results in members, so the getters answer for the last call. The unloader functions
 * hold no state and work only on the save passed in.
 */
#include "game/save/save_validator.h"

#include <span>

#include <nlohmann/json.hpp>

#include "engine/platform/file_system.h"
#include "game/save/records/record_json.h"
#include "game/save/save_key_encoding.h"

namespace Harrowdeck::Utils {

using Core::GameMode;

void SaveValidator::Validate() {
    const std::string key = _sources.GetRandomSaveKey();
    _savedGame = _sources.GetSave(key);
    const GameMode defaultMode = _sources.DefaultGameMode();
    // The has_value test must stay first, because the later terms dereference the optional.
    _isSaveValid = _savedGame.has_value() && _savedGame->GameModeInt == static_cast<std::int32_t>(defaultMode) &&
                   _savedGame->GameWasStarted &&
                   _savedGame->ResultInt == static_cast<std::int32_t>(Core::GameResult::NoResult);
    // Needs the flag set just above. In HighScore mode a valid save is enough; without one, stage
    // 2 of an unfinished run qualifies and stage 1 does not.
    _isNextStageHighscoreSaveExist =
        defaultMode == GameMode::HighScore &&
        (_isSaveValid || (_sources.HighScoreCurrentStage() >= 2 && !_sources.HighScoreFinished()));
}

void SaveUnloader::AddMissingFieldsToSave(Core::Data::GameSave& save, bool newLoopOn) {
    save.GameWasStarted = true;
    save.StartEventSent = true;
    save.AppliedScores.clear();
    save.SaveKey = "Random";
    save.GameModeInt = static_cast<std::int32_t>(newLoopOn ? GameMode::HighScore : GameMode::Random);
    save.GameType = static_cast<std::int32_t>(Core::GameType::Random);
    // Statistics already present are left alone.
    if (!save.Stats) save.Stats = Core::GameStats{};
    // Cards, moves and the scored-card list are kept; an absent one is empty.
}

bool SaveUnloader::Unload(const Core::Data::GameSave& save, const std::string& persistentPath) {
    const std::string path =
        persistentPath + "/" + Core::Data::SaveKeyEncoding::ToFileName(save.SaveKey + "_unloaded.json");
    // Staged and renamed over the export before it, so a failed write leaves that one whole.
    const std::string text = nlohmann::json(save).dump();
    // The span only views the text, so the string must outlive this call.
    return Engine::FileSystem::WriteAtomic(path,
                                           std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
        .Ok();
}

}  // namespace Harrowdeck::Utils
