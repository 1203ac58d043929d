// The win-rate table's text: any text reads to a table or to an error, and a
// table that reads writes back to a text that reads to the same table.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/rules/deals/winrate_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Harrowdeck::Core::GameDataProvider::LevelsSequenceData;
    const auto table = LevelsSequenceData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!table) return 0;
    const auto again = LevelsSequenceData::Parse(table.Value().ToText());
    if (!again || again.Value().Levels != table.Value().Levels) __builtin_trap();
    return 0;
}
