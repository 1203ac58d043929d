// The game setup asset parser over arbitrary text, and the table built from
// what it accepts.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/rules/model/game_base.h"
#include "game/rules/model/game_setup_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Harrowdeck::Core;
    auto setup = HarrowdeckGameSetupData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!setup.Ok()) return 0;
    const auto& rules = setup.Value().GameRules;
    if (rules.ColumnsCount() > 32) return 0;  // the saved card form holds 32 pile ids
    try {
        GameBase game;
        game.CreateRules(rules);
        game.CreateProviders(std::make_unique<UnlimitedPassesLimitProvider>());
    } catch (const std::exception&) {
    }
    return 0;
}
