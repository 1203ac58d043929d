#pragma once
// The game setup asset: a rule set and its table layouts, read from JSON
// whose keys are the record field names. Missing keys keep the defaults.

#include <string>
#include <string_view>
#include <vector>

#include "game/rules/model/game_rules.h"
#include "game/rules/model/game_view_data.h"
#include "sdk/core/result.h"

namespace Harrowdeck::Core {

struct HarrowdeckGameSetupData {
    Core::GameRules GameRules;
    std::vector<GameViewData> Variants;

    // Parses the asset; a text that is not JSON or has a value of the wrong kind
    // gives an error naming the field. Null pile records are skipped. Text nested deeper
    // than the asset ever needs, and numbers that do not fit their field, are refused.
    static Quillfern::Core::Result<HarrowdeckGameSetupData> Parse(std::string_view json);
    // Reads and parses a file; its errors also name the file.
    static Quillfern::Core::Result<HarrowdeckGameSetupData> Load(const std::string& path);
    // The asset as JSON, in the same shape Parse reads.
    [[nodiscard]] std::string ToJson() const;
};

}  // namespace Harrowdeck::Core
