// The JSON form of the package settings assets.
#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"

namespace LiveOps {

using nlohmann::json;

namespace {

// Writes `error` only on failure. "{" does not parse and "[]" is not an object; both end with the
// same reason.
std::optional<json> ReadObject(const std::vector<std::uint8_t>& bytes, std::string_view type, std::string& error) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(type) + " is not a JSON object";
        return std::nullopt;
    }
    return root;
}

// Reads the field when present; a field of another type throws json's type error.
template <typename T>
void Read(const json& object, const char* name, T& value) {
    // On a value that is not an object, find gives end(). An entry such as 5 in a list therefore
    // becomes an item with default fields, not an error.
    const auto found = object.find(name);
    if (found != object.end() && !found->is_null()) Engine::JsonGetTo(*found, value);
}

std::optional<std::vector<LiveOpsThemeData>> ReadThemes(const json& object) {
    const auto found = object.find("_themeSettings");
    // A missing or null key gives no list, while [] gives an empty one. FindThemeSettingsPath
    // answers none for both.
    if (found == object.end() || found->is_null()) return std::nullopt;
    std::vector<LiveOpsThemeData> themes;
    // get_ref throws when the value is not an array, for example {"a":1}, and Make turns that into
    // no asset.
    for (const auto& entry : found->get_ref<const json::array_t&>()) {
        LiveOpsThemeData theme;
        Read(entry, "ThemeName", theme.ThemeName);
        Read(entry, "ThemePath", theme.ThemePath);
        themes.push_back(std::move(theme));
    }
    return themes;
}

void ReadColor(const json& object, const char* name, Engine::Color& color) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    const auto& channels = found->get_ref<const json::array_t&>();
    // Checked before the indexing below, which reads exactly four channels: [1,0] stops here.
    if (channels.size() != 4) throw std::invalid_argument(std::string(name) + " is not [r, g, b, a]");
    // Channels are collected here first, so one that throws leaves `color` as it was.
    float c[4];
    for (int i = 0; i < 4; ++i) Engine::JsonGetTo(channels[i], c[i]);
    color = {c[0], c[1], c[2], c[3]};
}

// Runs the reader over the object; a wrong-typed field gives no asset.
template <typename T, typename Reader>
std::shared_ptr<T> Make(const std::vector<std::uint8_t>& bytes, std::string& error, Reader reader) {
    // T must have a BundleAssetType, which starts both kinds of error text, and a default
    // constructor.
    const auto root = ReadObject(bytes, T::BundleAssetType, error);
    if (!root) return nullptr;
    try {
        // Built inside the try, so a throw from the reader drops the half-filled asset and callers
        // never see it.
        auto asset = std::make_shared<T>();
        reader(*root, *asset);
        return asset;
    } catch (const std::exception& e) {
        error = std::string(T::BundleAssetType) + ": " + e.what();
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<LiveOpsBannerData> LiveOpsBannerData::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                      std::string& error) {
    return Make<LiveOpsBannerData>(bytes, error, [](const json& root, LiveOpsBannerData& data) {
        Read(root, "_bannerPhone", data._bannerPhone);
        Read(root, "_bannerTablet", data._bannerTablet);
        data._themeSettings = ReadThemes(root);
    });
}

std::shared_ptr<LiveOpsBundleData> LiveOpsBundleData::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                      std::string& error) {
    return Make<LiveOpsBundleData>(bytes, error, [](const json& root, LiveOpsBundleData& data) {
        ReadColor(root, "EventTopColor", data.EventTopColor);
        ReadColor(root, "EventBottomColor", data.EventBottomColor);
        const auto awards = root.find("_qualityAwards");
        if (awards != root.end() && !awards->is_null()) {
            // Awards keep the order of the asset, and repeated qualities are all kept. Sprite
            // stays null here; only its name is read.
            for (const auto& entry : awards->get_ref<const json::array_t&>()) {
                QualityAward award;
                Read(entry, "Quality", award.Quality);
                Read(entry, "Sprite", award.SpriteName);
                data._qualityAwards.push_back(std::move(award));
            }
        }
        data._themeSettings = ReadThemes(root);
        const auto screens = root.find("UiScreenSettings");
        if (screens != root.end() && !screens->is_null()) {
            // Anything but an object throws here and rejects the whole asset.
            const auto& lists = screens->get_ref<const json::object_t&>();
            // Pairs each key with the list it fills, so one loop body serves both device kinds. A
            // missing or null key leaves its list empty.
            for (const auto& [key, names] : {std::pair{"Phone", &data.UiScreenSettings.Phone},
                                             std::pair{"Tablet", &data.UiScreenSettings.Tablet}}) {
                const auto list = lists.find(key);
                if (list == lists.end() || list->second.is_null()) continue;
                // Each name must be a string: a single number in the list makes get throw and the
                // whole asset is refused.
                for (const auto& name : list->second.get_ref<const json::array_t&>())
                    names->push_back(name.get<std::string>());
            }
        }
    });
}

// The text is taken as it is, so any bytes, even none, make an asset and `error` is never written.
// Name is left empty for the caller to fill.
std::shared_ptr<LiveOpsBannerTemplate> LiveOpsBannerTemplate::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                              std::string& /*error*/) {
    auto asset = std::make_shared<LiveOpsBannerTemplate>();
    asset->Text.assign(bytes.begin(), bytes.end());
    return asset;
}

}  // namespace LiveOps
