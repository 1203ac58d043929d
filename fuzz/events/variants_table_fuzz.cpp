// Decodes arbitrary bytes as the "variants_table" resource of a Levels
// package. A table that decodes packs back to bytes that decode to the same
// table. Any crash, sanitizer report or hang is a fault; a decoding error is
// the expected failure.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "sdk/events/core/common/packages/balance_variants_utils.h"

using Quillfern::Events::Core::BalanceVariantsUtils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BalanceVariantsUtils::VariantsTable table;
    std::string error;
    if (!BalanceVariantsUtils::TryDecodeVariantsTable(std::span<const std::uint8_t>(data, size), table, error))
        return 0;
    if (table.empty()) return 0;
    std::vector<std::uint8_t> packed;
    std::string name;
    if (!BalanceVariantsUtils::TryPackVariantsTable(table, packed, name, error)) std::abort();
    BalanceVariantsUtils::VariantsTable again;
    if (!BalanceVariantsUtils::TryDecodeVariantsTable(packed, again, error) || again != table) std::abort();
    return 0;
}
