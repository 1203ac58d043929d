#pragma once
// The default Klondike, Spider and FreeCell rule sets, made in code: the
// reference values of the rule format. Each builder writes its rule set as
// "klondike.json", "spider.json" or "freeCell.json" into a rule-set folder.

#include "game/rules/model/game_setup_data.h"
#include "game/tools/rules_editor/rule_set_files.h"
#include "sdk/core/result.h"

namespace Harrowdeck::Tools {

[[nodiscard]] Core::HarrowdeckGameSetupData KlondikeSetup();
[[nodiscard]] Core::HarrowdeckGameSetupData SpiderSetup();
[[nodiscard]] Core::HarrowdeckGameSetupData FreeCellSetup();

// Builds, writes (the error names the file) and returns the rule set.
Quillfern::Core::Result<Core::HarrowdeckGameSetupData> KlondikeRules(const RuleSetFiles& folder);
Quillfern::Core::Result<Core::HarrowdeckGameSetupData> SpiderRules(const RuleSetFiles& folder);
Quillfern::Core::Result<Core::HarrowdeckGameSetupData> FreeCellRules(const RuleSetFiles& folder);

}  // namespace Harrowdeck::Tools
