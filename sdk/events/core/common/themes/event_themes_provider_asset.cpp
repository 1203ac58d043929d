/*
 * Turns the bytes of a themes asset into a provider, or into null with a reason. The outer JSON is
 * checked here, while the values inside each theme are left to ThemesCatalogLoader, whose message
 * is passed on with the theme's index in front. The first problem ends the read, so one bad theme
 * refuses the whole asset.
 */
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/services/themes/themes_catalog_loader.h"

namespace Quillfern::Events::Core {

std::shared_ptr<EventThemesProviderAsset> EventThemesProviderAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                    std::string& error) {
    using Json = nlohmann::ordered_json;
    // The last argument turns exceptions off: malformed input comes back as a discarded value,
    // which the next check catches together with JSON that is not an object.
    const auto json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "themes provider is not a JSON object";
        return nullptr;
    }
    // SettingName may be missing, which gives an empty name; present with another type, it is
    // refused.
    const auto name = json.find("SettingName");
    if (name != json.end() && !name->is_string()) {
        error = "SettingName is not a text";
        return nullptr;
    }
    const std::string settingName = name != json.end() ? name->get<std::string>() : std::string();
    const auto themes = json.find("Themes");
    if (themes == json.end() || !themes->is_array() || themes->empty()) {
        error = "themes provider has no themes";
        return nullptr;
    }
    std::vector<ThemePair<std::shared_ptr<Themes::ThemeStringKeysSetting>>> pairs;
    for (std::size_t i = 0; i < themes->size(); ++i) {
        const auto& theme = (*themes)[i];
        const std::string where = "theme " + std::to_string(i);
        if (!theme.is_object()) {
            error = where + " is not an object";
            return nullptr;
        }
        const auto key = theme.find("Key");
        // The type test must come before `get`, which throws on a value that is not a string.
        if (key == theme.end() || !key->is_string() || key->get<std::string>().empty()) {
            error = where + " has no Key";
            return nullptr;
        }
        const auto isDefault = theme.find("IsDefault");
        if (isDefault != theme.end() && !isDefault->is_boolean()) {
            error = where + ": IsDefault is not true or false";
            return nullptr;
        }
        const bool markedDefault = isDefault != theme.end() && isDefault->get<bool>();
        std::string settingError;
        auto setting = Themes::ThemesCatalogLoader::ParseStringKeysSetting(settingName, theme.dump(), settingError);
        if (!setting) {
            error = where + ": " + settingError;
            return nullptr;
        }
        // Pairs keep the order of the JSON list, which decides between several themes marked
        // default, as the first one wins.
        pairs.push_back({key->get<std::string>(), markedDefault, std::move(setting)});
    }
    auto asset = std::make_shared<EventThemesProviderAsset>();
    asset->Provider = std::make_shared<CommonEventThemesProviderSimpleScriptableStrings>(std::move(pairs));
    // Drops any text the caller's string held before, so success leaves it empty.
    error.clear();
    return asset;
}

}  // namespace Quillfern::Events::Core
