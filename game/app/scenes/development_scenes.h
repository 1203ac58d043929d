#pragma once
// Starting the app in one of its two development scenes instead of its
// start-up: "GameEditor" (the rules editor) or "TestScene" (the rules test
// scene). The scenes are registered over the packaged rule data and card art
// and the chosen one is loaded; neither the composition root nor the menus
// run, and the two scenes only load each other.

#include <filesystem>
#include <string>
#include <string_view>

namespace Harrowdeck::App {

struct DevelopmentSceneSettings {
    // "GameEditor" or "TestScene".
    std::string Scene;
    // The packaged rule data (the built-in rule sets).
    std::filesystem::path RulesDir;
    // The packaged card art the test scene's table draws with.
    std::filesystem::path ArtDir;
    // The editor's rule-set folder; the persistent data folder's "GameEditorData" when empty.
    std::filesystem::path RuleSetFolder;
};

[[nodiscard]] bool IsDevelopmentScene(std::string_view name);

// Registers both scenes and loads the chosen one; false, with the reason in
// `error`, for a name that is neither.
bool StartInDevelopmentScene(const DevelopmentSceneSettings& settings, std::string& error);

}  // namespace Harrowdeck::App
