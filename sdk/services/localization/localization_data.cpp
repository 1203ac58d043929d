/*
 * Turns the bytes or the JSON text of one language file into a LocalizationData, and a record back
 * into either form. Both TryParse overloads read the list into a local record, set the two flags
 * from the arguments, let BuildDictionary check the keys and index the texts, and hand the record
 * out once all of that has worked. A failure leaves data empty and a message in error, so a caller
 * never gets half a file.
 */
#include "sdk/services/localization/localization_data.h"

#include <nlohmann/json.hpp>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::Localization {

using Container = Serializer::GeneratedContainer<LocalizationData>;

std::vector<std::uint8_t> LocalizationDataSerializerFacade::Serialize(const LocalizationData& data) {
    return Container::SerializeContainer(data);
}

bool LocalizationDataSerializerFacade::TryDeserialize(std::span<const std::uint8_t> bytes,
                                                      std::optional<LocalizationData>& data) {
    // The serializer's own error ends here; the byte parser reports one fixed message instead.
    Serializer::SerializerError error;
    if (!Container::DeserializeContainerSafe(bytes, data, error)) return false;
    // Values are std::string: an absent one already reads as the empty text.
    return true;
}

// Stops at the first bad item, so on false the dictionary may hold the items before it; the
// parsers then drop the whole record. A list that is present but empty is valid and gives an empty
// dictionary.
bool LocalizationTextFileUtils::BuildDictionary(LocalizationData& data, std::string& error) {
    if (!data.LocalizationList) {
        error = "LocalizationList is missing";
        return false;
    }
    data.LocalizationDictionary.clear();
    data.LocalizationDictionary.reserve(data.LocalizationList->size());
    for (const auto& item : *data.LocalizationList) {
        if (item.Key.empty()) {
            error = "Key is null or empty";
            return false;
        }
        // emplace leaves an existing entry alone and reports false, which turns a repeated key
        // into an error instead of letting one text win.
        if (!data.LocalizationDictionary.emplace(item.Key, item.Value).second) {
            error = "An item with the same key has already been added. Key: " + item.Key;
            return false;
        }
    }
    error.clear();
    return true;
}

bool LocalizationTextFileUtils::TryParse(const std::string& text, bool isArabic, bool isDefault,
                                         std::optional<LocalizationData>& data, std::string& error) {
    data.reset();
    LocalizationData parsed;
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            error = "the text is not a JSON object";
            return false;
        }
        if (auto it = json.find("LocalizationList"); it != json.end() && !it->is_null()) {
            if (!it->is_array()) {
                error = "LocalizationList is not an array";
                return false;
            }
            parsed.LocalizationList.emplace();
            for (const auto& entry : *it) {
                if (!entry.is_object()) {
                    error = "a LocalizationList entry is not an object";
                    return false;
                }
                LocalizationItem item;
                // A missing or null Key stays empty and fails in BuildDictionary, while a missing
                // Value is the empty text. A Key or Value of another type, such as a number,
                // throws in get and ends in the catch below.
                if (auto key = entry.find("Key"); key != entry.end() && !key->is_null())
                    item.Key = key->get<std::string>();
                if (auto value = entry.find("Value"); value != entry.end() && !value->is_null())
                    item.Value = value->get<std::string>();
                parsed.LocalizationList->push_back(std::move(item));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    parsed.IsArabic = isArabic;
    parsed.IsDefault = isDefault;
    if (!BuildDictionary(parsed, error)) return false;
    data = std::move(parsed);
    return true;
}

bool LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t> bytes, bool isArabic, bool isDefault,
                                         std::optional<LocalizationData>& data, std::string& error) {
    data.reset();
    std::optional<LocalizationData> parsed;
    if (!LocalizationDataSerializerFacade::TryDeserialize(bytes, parsed) || !parsed) {
        error = "Can't deserialize bytes with quill serializer";
        return false;
    }
    // The container stores the list alone, so both flags come from the caller.
    parsed->IsArabic = isArabic;
    parsed->IsDefault = isDefault;
    if (!BuildDictionary(*parsed, error)) return false;
    data = std::move(parsed);
    return true;
}

std::string LocalizationTextFileUtils::ToJson(const LocalizationData& data) {
    // Starts as an array so that an absent list is written as [] and not as null; parsed again, it
    // is then a present, empty list.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (data.LocalizationList) {
        for (const auto& item : *data.LocalizationList) list.push_back({{"Key", item.Key}, {"Value", item.Value}});
    }
    nlohmann::ordered_json root;
    root["LocalizationList"] = std::move(list);
    // Indents by two spaces and writes non-ASCII letters as they are; dump throws on text that is
    // not valid UTF-8.
    return root.dump(2, ' ', false);
}

}  // namespace Quillfern::Localization
