// The rules editor's rule-set reader over arbitrary file text, and a written
// copy of what it accepts read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/tools/rules_editor/rule_set_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Harrowdeck::Tools;
    auto read = ReadRuleSet(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!read.Ok()) return 0;
    const auto text = read.Value().ToJson();
    auto again = ReadRuleSet(text, "again.json");
    if (!again.Ok()) std::abort();  // what the editor writes, it must read
    return 0;
}
