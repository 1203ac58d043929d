#pragma once
// Registers the two development scenes, "GameEditor" and "TestScene", which
// only load each other: a build reaches them only when it starts in one.

#include "game/tools/rules_editor/editor/editor_scene.h"
#include "game/tools/rules_editor/test_scene/rules_test_scene.h"

namespace Harrowdeck::Tools {

struct RulesScenesSettings {
    Tools::DefaultHarrowdeckGames Games;
    // The rule-set folder; the persistent data folder's "GameEditorData" when empty.
    std::filesystem::path Folder;
    // The packaged card art the test scene's table draws with.
    std::filesystem::path ArtDir;
};

void RegisterRulesScenes(const RulesScenesSettings& settings);

}  // namespace Harrowdeck::Tools
