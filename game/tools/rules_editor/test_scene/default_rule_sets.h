#pragma once
// The default Klondike, Spider and FreeCell rule sets, made in code: the
// reference values of the rule format. Each builder writes its rule set as
// "klondike.json", "spider.json" or "freeCell.json" into a rule-set folder,
// with the table layouts of its family among the built-in rule sets.

#include "game/rules/model/game_setup_data.h"
#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"
#include "game/tools/rules_editor/rule_set_files.h"
#include "sdk/core/result.h"

namespace Harrowdeck::Tools {

[[nodiscard]] Core::HarrowdeckGameSetupData KlondikeSetup();
[[nodiscard]] Core::HarrowdeckGameSetupData SpiderSetup();
[[nodiscard]] Core::HarrowdeckGameSetupData FreeCellSetup();

// Builds the rule set, gives it the layouts of its family in `games`
// (DefaultHarrowdeckGames::FamilyLayouts), writes it (the error names the
// file) and returns it.
Quillfern::Core::Result<Core::HarrowdeckGameSetupData> KlondikeRules(const RuleSetFiles& folder,
                                                                     const DefaultHarrowdeckGames& games);
Quillfern::Core::Result<Core::HarrowdeckGameSetupData> SpiderRules(const RuleSetFiles& folder,
                                                                   const DefaultHarrowdeckGames& games);
Quillfern::Core::Result<Core::HarrowdeckGameSetupData> FreeCellRules(const RuleSetFiles& folder,
                                                                     const DefaultHarrowdeckGames& games);

}  // namespace Harrowdeck::Tools
