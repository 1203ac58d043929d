/*
 * Turns the bytes of a package's index assets into typed records: each FromBundleBytes parses the
 * bytes to one JSON object, makes a new asset and copies the known keys into its Data. Parsing and
 * field reading report trouble through the same error string, and the first failure ends the read
 * with a null pointer, so a half-filled record never reaches the caller. A field that is absent or
 * null is no failure, and keys nobody asks for are ignored.
 */
#include "sdk/events/types/quest/controller/bramblerun_package_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quillfern::Events::Bramblerun {

std::optional<nlohmann::json> ParsePackageRecord(const std::vector<std::uint8_t>& bytes, std::string_view type,
                                                 std::string& error) {
    // The null callback and the final false switch exceptions off: malformed or empty bytes give a
    // discarded value, tested below, instead of a throw.
    auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // An array or a bare number is valid JSON but is refused as well: find on a non-object gives
    // end(), so every field would look absent and the record would pass with nothing but defaults.
    if (root.is_discarded() || !root.is_object()) {
        error = fmt::format("{} needs a JSON object", type);
        return std::nullopt;
    }
    return root;
}

namespace {

// Works for bool and std::string only, since any type other than bool is checked as a string.
template <typename T>
bool ReadField(const nlohmann::json& root, const char* key, T& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return true;
    // The kind is checked before get, which throws on a mismatch. Nothing is converted: 1 is not
    // taken for true.
    const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (!fits) {
        error = fmt::format("{} has the wrong kind of value", key);
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

bool ReadRecordField(const nlohmann::json& root, const char* key, std::string& out, std::string& error) {
    return ReadField(root, key, out, error);
}

bool ReadRecordField(const nlohmann::json& root, const char* key, bool& out, std::string& error) {
    return ReadField(root, key, out, error);
}

std::shared_ptr<BannerDataAsset> BannerDataAsset::FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error) {
    const auto root = ParsePackageRecord(bytes, BundleAssetType, error);
    if (!root) return nullptr;
    auto asset = std::make_shared<BannerDataAsset>();
    auto& d = asset->Data;
    // The pointers lead into asset->Data, so the loop below fills the record in place.
    const std::pair<const char*, std::string*> texts[] = {{"BannerPhonePath", &d.BannerPhonePath},
                                                          {"BannerTabletPath", &d.BannerTabletPath},
                                                          {"LocalizationsPath", &d.LocalizationsPath},
                                                          {"ThemesPath", &d.ThemesPath}};
    for (const auto& [key, value] : texts) {
        if (!ReadRecordField(*root, key, *value, error)) return nullptr;
    }
    return asset;
}

namespace {

bool ReadColor(const nlohmann::json& root, const char* key, Engine::Color& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return true;
    // Whole numbers pass as well as fractions: [1, 0, 0, 1] is a colour, [1, 0, 0] is not. The
    // size is tested before the elements, which also keeps the indexing below in range.
    const bool fits = it->is_array() && it->size() == 4 &&
                      std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!fits) {
        error = fmt::format("{} needs four numbers", key);
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    return true;
}

}  // namespace

std::shared_ptr<PromoWidgetAsset> PromoWidgetAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                    std::string& error) {
    const auto root = ParsePackageRecord(bytes, BundleAssetType, error);
    if (!root) return nullptr;
    auto asset = std::make_shared<PromoWidgetAsset>();
    auto& d = asset->Data;
    // The chain stops at the first field that fails, so error names that field.
    if (!ReadRecordField(*root, "Sprite", d.Sprite, error) ||
        !ReadRecordField(*root, "Background", d.Background, error) ||
        !ReadColor(*root, "TitleColor", d.TitleColor, error) || !ReadColor(*root, "TextColor", d.TextColor, error)) {
        return nullptr;
    }
    return asset;
}

std::shared_ptr<BundleDataAsset> BundleDataAsset::FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error) {
    const auto root = ParsePackageRecord(bytes, BundleAssetType, error);
    if (!root) return nullptr;
    auto asset = std::make_shared<BundleDataAsset>();
    auto& d = asset->Data;
    const auto texts = BundleDataNames(d);
    for (const auto& [key, value] : texts) {
        if (!ReadRecordField(*root, key, *value, error)) return nullptr;
    }
    if (!ReadRecordField(*root, "UseCustomActionSheet", d.UseCustomActionSheet, error)) return nullptr;
    return asset;
}

}  // namespace Quillfern::Events::Bramblerun
