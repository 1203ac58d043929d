#pragma once
// BalanceVariantsUtils: the "variants_table" resource of a Levels package,
// a serializer dictionary of unsigned 32-bit keys (the player's balance
// variant) to unsigned 32-bit values (the balance index). Bad data never
// throws: every failure answers false, balance index 0 and an error text.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

namespace SubControllers {
class SubControllerPackages;
}

class BalanceVariantsUtils {
public:
    static constexpr const char* VariantsTableResource = "variants_table";
    using VariantsTable = std::map<std::uint32_t, std::uint32_t>;

    // Variant 0 is balance 0 without reading anything.
    static bool TrySelectBalanceVariant(const SubControllers::SubControllerPackages& packages,
                                        const MasterConfigEventPackage* levelsPackage, std::uint32_t variantIndex,
                                        std::uint32_t& balanceIndex, std::string& error);
    static bool TryExtractVariantsTable(const SubControllers::SubControllerPackages& packages,
                                        const MasterConfigEventPackage& package, VariantsTable& table,
                                        std::string& error);
    // Decodes the table's bytes (read from offset 0; trailing bytes are ignored).
    static bool TryDecodeVariantsTable(std::span<const std::uint8_t> bytes, VariantsTable& table, std::string& error);
    // The authoring side: the table's bytes and resource name.
    static bool TryPackVariantsTable(const VariantsTable& table, std::vector<std::uint8_t>& bytes,
                                     std::string& resourceName, std::string& error);
};

}  // namespace Quillfern::Events::Core
