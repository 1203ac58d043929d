#pragma once
// The parsed texts of one language file, its binary container (container 1
// of the serializer format) and the two parsers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Localization {

struct LocalizationItem {
    std::string Key;
    std::string Value;  // empty reads as absent in the binary form
    // Equal by key.
    bool operator==(const LocalizationItem& other) const { return Key == other.Key; }
};

struct LocalizationData {
    // Absent when the file had no list (a count of 0 in the binary form).
    std::optional<std::vector<LocalizationItem>> LocalizationList;
    std::unordered_map<std::string, std::string> LocalizationDictionary;
    bool IsArabic = false;
    bool IsDefault = false;
};

QUILL_CLASS(LocalizationItem, 2, QUILL_FIELD(1, Key), QUILL_FIELD(2, Value));
QUILL_CONTAINER(LocalizationData, 1, 1, Serializer::Generation::LenientV1, QUILL_FIELD(1, LocalizationList));

// Container 1 with the value repair of the facade: absent values become "".
struct LocalizationDataSerializerFacade {
    static std::vector<std::uint8_t> Serialize(const LocalizationData& data);
    static bool TryDeserialize(std::span<const std::uint8_t> bytes, std::optional<LocalizationData>& data);
};

struct LocalizationTextFileUtils {
    // The JSON form: {"LocalizationList":[{"Key":..,"Value":..},..]}.
    static bool TryParse(const std::string& text, bool isArabic, bool isDefault, std::optional<LocalizationData>& data,
                         std::string& error);
    // The binary form (container 1).
    static bool TryParse(std::span<const std::uint8_t> bytes, bool isArabic, bool isDefault,
                         std::optional<LocalizationData>& data, std::string& error);
    // Builds LocalizationDictionary from the list; false on no list, an empty key or a repeated key.
    static bool BuildDictionary(LocalizationData& data, std::string& error);
    // The JSON text the content tools write for a data record.
    static std::string ToJson(const LocalizationData& data);
};

}  // namespace Quillfern::Localization
