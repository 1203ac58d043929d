/*
 * Builds a theme settings asset from the JSON bytes of a bundle. The name is required; the colour,
 * sprite and flag sections are optional and are gathered into lists first. The asset is created
 * only after every check has passed, so one bad entry rejects the whole file with null and a
 * reason in `error`, and no half-filled asset gets out.
 */
#include "sdk/liveops/ui/themes/live_ops_theme_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "sdk/services/themes/themes_catalog_loader.h"

namespace LiveOps {

using nlohmann::json;
namespace Themes = Quillfern::Themes;

namespace {

// Null has two meanings: a section that is absent or JSON null is fine and leaves `error` alone,
// while one of the wrong type sets it. The caller must look at `error` to tell them apart. The
// returned pointer refers into `root`.
const json* Section(const json& root, const char* name, std::string& error) {
    const auto found = root.find(name);
    if (found == root.end() || found->is_null()) return nullptr;
    if (!found->is_object()) error = std::string("ThemeStringKeysSetting: \"") + name + "\" is not an object";
    return found->is_object() ? &*found : nullptr;
}

}  // namespace

std::shared_ptr<LiveOpsThemeSettingsAsset> LiveOpsThemeSettingsAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                      std::string& error) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value, tested
    // next.
    const json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "ThemeStringKeysSetting is not a JSON object";
        return nullptr;
    }
    const auto name = root.find("SettingName");
    if (name == root.end() || !name->is_string()) {
        error = "ThemeStringKeysSetting has no \"SettingName\"";
        return nullptr;
    }
    std::vector<Themes::ThemeDataColor> colors;
    std::vector<Themes::ThemeDataSprite> sprites;
    std::vector<Themes::ThemeDataBool> states;
    // The caller's error text may already hold a default reason.
    std::string sectionError;
    if (const json* section = Section(root, "Colors", sectionError)) {
        for (const auto& [key, value] : section->items()) {
            Themes::Color color;
            // The type test comes first because `get<std::string>` throws on a value that is not a
            // string.
            if (!value.is_string() || !Themes::ThemesCatalogLoader::ParseColor(value.get<std::string>(), color)) {
                error = "ThemeStringKeysSetting: bad colour for " + key;
                return nullptr;
            }
            colors.emplace_back(key, color);
        }
    }
    if (const json* section = Section(root, "Sprites", sectionError)) {
        for (const auto& [key, value] : section->items()) {
            // The order matters: `value` is const, and indexing a const object by a key it lacks
            // is undefined, so `contains` must guard it.
            if (!value.is_object() || !value.contains("Name") || !value["Name"].is_string()) {
                error = "ThemeStringKeysSetting: bad picture for " + key;
                return nullptr;
            }
            sprites.emplace_back(key, std::make_shared<Themes::Sprite>(Themes::Sprite{
                                          Engine::JsonTextField(value, "Atlas"), value["Name"].get<std::string>()}));
        }
    }
    if (const json* section = Section(root, "States", sectionError)) {
        for (const auto& [key, value] : section->items()) {
            // Only true and false pass; 0, 1 or "true" are refused, not converted.
            if (!value.is_boolean()) {
                error = "ThemeStringKeysSetting: bad flag for " + key;
                return nullptr;
            }
            states.emplace_back(key, value.get<bool>());
        }
    }
    // Tested once after all three sections, so a bad entry in a later section is reported first.
    // If both "Colors" and "States" have the wrong type, the message names "States", which was
    // written last.
    if (!sectionError.empty()) {
        error = sectionError;
        return nullptr;
    }
    auto asset = std::make_shared<LiveOpsThemeSettingsAsset>();
    // `name` is an iterator into `root`, so `root` must still be alive here.
    asset->Setting = std::make_shared<Themes::ThemeStringKeysSetting>(name->get<std::string>(), std::move(colors),
                                                                      std::move(sprites), std::move(states));
    return asset;
}

}  // namespace LiveOps
