#pragma once
// Reading the scene settings assets from their JSON objects, keyed by the
// classes' member names. A missing or null key leaves the member as it is
// (a missing list stays none); a value of the wrong type ends the read with
// a problem naming the key ("\"_id\" is not a text").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quillfern::Event::Preparation {

class EventPreparationFieldSettings;
class EventPreparationFieldTabletSettings;
class EventPreparationItemsSettings;
class EventPreparationSpritesSettings;
class EventPreparationSpritesGroupsSettings;

namespace SettingsJson {

using json = nlohmann::json;

// The bytes as a JSON object, or none with the reason.
std::optional<json> ParseObject(const std::vector<std::uint8_t>& bytes, std::string_view asset, std::string& error);

// The asset's members from the object; false with the first problem.
bool Read(const json& object, EventPreparationFieldSettings& asset, std::string& error);
bool Read(const json& object, EventPreparationFieldTabletSettings& asset, std::string& error);
bool Read(const json& object, EventPreparationItemsSettings& asset, std::string& error);
bool Read(const json& object, EventPreparationSpritesSettings& asset, std::string& error);
bool Read(const json& object, EventPreparationSpritesGroupsSettings& asset, std::string& error);

// The asset from its bundle bytes; null with the reason for bytes that are not
// a JSON object or carry a member of the wrong type.
template <typename Asset>
std::shared_ptr<Asset> FromBytes(const std::vector<std::uint8_t>& bytes, std::string& error) {
    const auto root = ParseObject(bytes, Asset::BundleAssetType, error);
    if (!root) return nullptr;
    auto asset = std::make_shared<Asset>();
    if (!Read(*root, *asset, error)) return nullptr;
    return asset;
}

// Appends a problem code and its comma.
inline void AppendCode(std::string& error, const std::string& code) {
    error += code;
    error += ',';
}

}  // namespace SettingsJson
}  // namespace Quillfern::Event::Preparation
