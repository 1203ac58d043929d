#pragma once
// SaveValidator: whether the menus may offer to continue a saved game, and
// whether a high-score run can go on at its next stage. Both answers come
// from the save under the random save key and the high-score run state,
// recomputed by each `Validate`.
//
// SaveUnloader: debug helpers that complete a hand-made save so the game can
// load it, and export a save as JSON text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/rules/model/card_enums.h"
#include "game/save/records/game_save.h"

namespace Harrowdeck::Utils {

class SaveValidator {
public:
    // What the validator reads, from the game-mode provider, the high-score
    // provider, the save-key provider and the save provider.
    struct Sources {
        std::function<Core::GameMode()> DefaultGameMode;
        std::function<std::int32_t()> HighScoreCurrentStage;
        std::function<bool()> HighScoreFinished;
        std::function<std::string()> GetRandomSaveKey;
        std::function<std::optional<Core::Data::GameSave>(const std::string&)> GetSave;
    };

    explicit SaveValidator(Sources sources) : _sources(std::move(sources)) {}

    void Validate();

    [[nodiscard]] bool IsSaveValid() const { return _isSaveValid; }
    [[nodiscard]] bool IsNextStageHighscoreSaveExist() const { return _isNextStageHighscoreSaveExist; }
    [[nodiscard]] const std::optional<Core::Data::GameSave>& SavedGame() const { return _savedGame; }

private:
    Sources _sources;
    std::optional<Core::Data::GameSave> _savedGame;
    bool _isSaveValid = false;
    bool _isNextStageHighscoreSaveExist = false;
};

struct SaveUnloader {
    // Marks the save started, clears its applied scores, keys it "Random" in
    // the mode of the player's group (HighScore when the new-loop group is
    // on, else Random) and fills missing statistics, cards and lists.
    static void AddMissingFieldsToSave(Core::Data::GameSave& save, bool newLoopOn);

    // Writes the save's JSON to persistentPath/<key>_unloaded.json (the key
    // encoded as for save files). False when the file cannot be written.
    static bool Unload(const Core::Data::GameSave& save, const std::string& persistentPath);
};

}  // namespace Harrowdeck::Utils
