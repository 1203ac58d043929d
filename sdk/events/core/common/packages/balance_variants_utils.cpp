/*
 * Turns a player's balance variant into a balance index through a table stored in the Levels
 * package. TrySelectBalanceVariant fetches the resource bytes, decodes them and looks the variant
 * up; the first step that fails supplies the error text. TryPackVariantsTable goes the other way
 * and writes the bytes that the decoder reads. Outputs are reset at the start of each call, so
 * nothing from an earlier call is left in them.
 */
#include "sdk/events/core/common/packages/balance_variants_utils.h"

#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/persistence/serializer/serializer_error.h"

namespace Quillfern::Events::Core {

using Serializer::QuillSerializer;

bool BalanceVariantsUtils::TrySelectBalanceVariant(const SubControllers::SubControllerPackages& packages,
                                                   const MasterConfigEventPackage* levelsPackage,
                                                   std::uint32_t variantIndex, std::uint32_t& balanceIndex,
                                                   std::string& error) {
    // Set before any early return, so each failure below leaves 0 whatever the caller passed in.
    balanceIndex = 0;
    error.clear();
    // Comes before the null check: variant 0 succeeds even without a Levels package.
    if (variantIndex == 0) return true;
    if (levelsPackage == nullptr) {
        error = "package is null";
        return false;
    }
    VariantsTable table;
    if (!TryExtractVariantsTable(packages, *levelsPackage, table, error)) return false;
    // A variant missing from the table is an error, not a silent fall back to balance 0. With {1:
    // 3, 2: 5}, variant 2 gives 5 and variant 9 fails.
    const auto it = table.find(variantIndex);
    if (it == table.end()) {
        error = "variant not found in table";
        return false;
    }
    balanceIndex = it->second;
    return true;
}

bool BalanceVariantsUtils::TryExtractVariantsTable(const SubControllers::SubControllerPackages& packages,
                                                   const MasterConfigEventPackage& package, VariantsTable& table,
                                                   std::string& error) {
    table.clear();
    error.clear();
    const auto bytes = packages.GetQfrResourceBytes(package.PackageType, package.PackageId, VariantsTableResource);
    if (!bytes || bytes->empty()) {
        error = "variants table bytes are null or empty";
        return false;
    }
    return TryDecodeVariantsTable(*bytes, table, error);
}

bool BalanceVariantsUtils::TryDecodeVariantsTable(std::span<const std::uint8_t> bytes, VariantsTable& table,
                                                  std::string& error) {
    table.clear();
    error.clear();
    std::int32_t position = 0;
    Serializer::SerializerError failure;
    // Used for both keys and values; it moves the position on, so each read starts where the last
    // one ended.
    const auto readUInt = [](Serializer::ReadBuffer b, std::int32_t& p) {
        return QuillSerializer::DeserializeUInt(b, p);
    };
    if (!QuillSerializer::TryDeserializeDictionary(bytes, position, readUInt, readUInt, table, failure)) {
        error = failure.Message;
        return false;
    }
    return true;
}

bool BalanceVariantsUtils::TryPackVariantsTable(const VariantsTable& table, std::vector<std::uint8_t>& bytes,
                                                std::string& resourceName, std::string& error) {
    resourceName = VariantsTableResource;
    bytes.clear();
    error.clear();
    if (table.empty()) {
        error = "variants table is empty";
        return false;
    }
    try {
        // Two bytes for the entry count, then four for the key and four for the value of each
        // entry: two entries take 18 bytes.
        std::vector<std::uint8_t> out(2 + 8 * table.size());
        std::int32_t position = 0;
        const auto writeUInt = [](Serializer::WriteBuffer b, std::int32_t& p, std::uint32_t v) {
            QuillSerializer::Serialize(b, p, v);
        };
        QuillSerializer::Serialize(out, position, table, writeUInt, writeUInt);
        // Handed over only after the whole table is written, so a serializer exception leaves the
        // caller's bytes empty.
        bytes = std::move(out);
        return true;
    } catch (const Serializer::SerializerException& e) {
        error = e.ToError().Message;
        return false;
    }
}

}  // namespace Quillfern::Events::Core
