#pragma once
// Installs a saved game kept for testing hints as the player's random game:
// the JSON text is read as a saved game, completed as a started random game,
// stored under "Random" in the game's data store (replacing the current
// random or high-score save) after the save provider's cache is emptied, and
// the save validator re-checks it so that the menu's continue opens it.

#include <string>

namespace Quillfern::Json {
class IJsonProvider;
}
namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Harrowdeck::Session {
class GameSaveProvider;
}
namespace Harrowdeck::Utils {
class SaveValidator;
}

namespace Harrowdeck::Tools {

struct HintSaveServices {
    Quillfern::Json::IJsonProvider* Json = nullptr;
    Session::GameSaveProvider* Saves = nullptr;
    Quillfern::DataManagement::IDataProvider* Data = nullptr;
    Utils::SaveValidator* Validator = nullptr;
    // The new-loop A/B group is on: the save's mode becomes HighScore.
    bool NewLoopOn = false;

    // The services bound in the application container (any may be missing).
    [[nodiscard]] static HintSaveServices Find();
};

// The save key the loaded save goes under.
inline constexpr const char* HintSaveKey = "Random";

// False, with the reason in `error` and nothing stored, when the text is not
// a saved game or a service is missing.
bool InstallHintSave(const HintSaveServices& services, const std::string& json, std::string& error);

}  // namespace Harrowdeck::Tools
