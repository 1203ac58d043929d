#pragma once
// DefaultHarrowdeckGames: the built-in rule sets that the rules test scene
// plays and the editor opens, each a JSON text named by its rule set.

#include <filesystem>
#include <string>
#include <vector>

#include "game/tools/rules_editor/rule_set_files.h"

namespace Harrowdeck::Tools {

struct DefaultHarrowdeckGames {
    std::string DefaultType;
    std::vector<BuiltInRuleSet> Games;

    // Every ".json" file of `folder` (the packaged rule data), by name in
    // alphabetical order, named without extension; nothing for a missing folder.
    [[nodiscard]] static DefaultHarrowdeckGames FromFolder(const std::filesystem::path& folder);
    // The packaged rule data of the app data folder ("rules").
    [[nodiscard]] static DefaultHarrowdeckGames Packaged();
    // The names of the games, in list order.
    [[nodiscard]] std::vector<std::string> Names() const;
    // The table layouts of the family of `rules`: those of the first game with
    // as many foundations, tableaux, wastes and free cells, whose layouts
    // therefore place every pile; none when no game has that shape or has
    // layouts.
    [[nodiscard]] std::vector<Core::GameViewData> FamilyLayouts(const Core::GameRules& rules) const;
};

}  // namespace Harrowdeck::Tools
