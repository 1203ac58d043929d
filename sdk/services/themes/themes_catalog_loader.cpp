#include "sdk/services/themes/themes_catalog_loader.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace Quillfern::Themes {
namespace {

using Json = nlohmann::ordered_json;

StatusBarStyle ParseStyle(const Json& j, const char* name) {
    const auto text = j.value(name, std::string("Default"));
    if (text == "Light") return StatusBarStyle::Light;
    if (text == "Dark") return StatusBarStyle::Dark;
    if (text == "Default") return StatusBarStyle::Default;
    throw std::runtime_error(std::string(name) + ": unknown status bar style " + text);
}

std::vector<ThemeDataColor> Colors(const Json& j) {
    std::vector<ThemeDataColor> list;
    if (!j.is_object()) return list;
    for (const auto& [key, value] : j.items()) {
        Color color;
        if (!ThemesCatalogLoader::ParseColor(value.get<std::string>(), color))
            throw std::runtime_error("bad colour for " + key);
        list.emplace_back(key, color);
    }
    return list;
}

std::vector<ThemeDataSprite> Sprites(const Json& j) {
    std::vector<ThemeDataSprite> list;
    if (!j.is_object()) return list;
    for (const auto& [key, value] : j.items()) {
        auto sprite =
            std::make_shared<Sprite>(Sprite{value.value("Atlas", std::string()), value.at("Name").get<std::string>()});
        list.emplace_back(key, std::move(sprite), value.value("PPU", 1.0f));
    }
    return list;
}

std::vector<ThemeDataBool> States(const Json& j) {
    std::vector<ThemeDataBool> list;
    if (!j.is_object()) return list;
    for (const auto& [key, value] : j.items()) list.emplace_back(key, value.get<bool>());
    return list;
}

}  // namespace

bool ThemesCatalogLoader::ParseColor(const std::string& text, Color& color) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair = text.substr(1 + i * 2, 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        channels[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
    }
    color = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

std::shared_ptr<ThemesCatalog> ThemesCatalogLoader::Parse(const std::string& text, std::string& error) {
    try {
        const auto json = Json::parse(text);
        auto catalog = std::make_shared<ThemesCatalog>();
        catalog->DefaultThemeIndex = json.value("DefaultThemeIndex", 0);
        for (const auto& t : json.at("Themes")) {
            if (t.is_null()) {
                catalog->Themes.push_back(nullptr);
                continue;
            }
            auto theme = std::make_shared<ThemeSettings>();
            theme->ThemeName = t.value("ThemeName", std::string());
            theme->DefaultStatusBarStyle = ParseStyle(t, "DefaultStatusBarStyle");
            theme->AlternativeStatusBarStyle = ParseStyle(t, "AlternativeStatusBarStyle");
            if (t.contains("CommonColors")) theme->CommonColors = Colors(t["CommonColors"]);
            if (t.contains("CommonSprites")) theme->CommonSprites = Sprites(t["CommonSprites"]);
            if (t.contains("Settings")) {
                for (const auto& s : t["Settings"]) {
                    const auto kind = s.value("Kind", std::string("Strings"));
                    const auto name = s.value("Name", std::string());
                    auto colors = s.contains("Colors") ? Colors(s["Colors"]) : std::vector<ThemeDataColor>{};
                    auto sprites = s.contains("Sprites") ? Sprites(s["Sprites"]) : std::vector<ThemeDataSprite>{};
                    if (kind == "Enum") {
                        theme->Settings.push_back(
                            std::make_shared<ThemeSettingBase>(name, std::move(colors), std::move(sprites)));
                    } else if (kind == "Strings") {
                        auto states = s.contains("States") ? States(s["States"]) : std::vector<ThemeDataBool>{};
                        theme->Settings.push_back(std::make_shared<ThemeStringKeysSetting>(
                            name, std::move(colors), std::move(sprites), std::move(states)));
                    } else {
                        throw std::runtime_error("setting " + name + ": unknown kind " + kind);
                    }
                }
            }
            catalog->Themes.push_back(std::move(theme));
        }
        if (catalog->DefaultThemeIndex < 0 || catalog->DefaultThemeIndex >= static_cast<int>(catalog->Themes.size())) {
            error = "DefaultThemeIndex names no theme";
            return nullptr;
        }
        error.clear();
        return catalog;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<ThemeStringKeysSetting> ThemesCatalogLoader::ParseStringKeysSetting(std::string settingName,
                                                                                    const std::string& text,
                                                                                    std::string& error) {
    try {
        const auto s = Json::parse(text);
        if (!s.is_object()) {
            error = "a setting is not an object";
            return nullptr;
        }
        auto colors = s.contains("Colors") ? Colors(s["Colors"]) : std::vector<ThemeDataColor>{};
        auto sprites = s.contains("Sprites") ? Sprites(s["Sprites"]) : std::vector<ThemeDataSprite>{};
        auto states = s.contains("States") ? States(s["States"]) : std::vector<ThemeDataBool>{};
        error.clear();
        return std::make_shared<ThemeStringKeysSetting>(std::move(settingName), std::move(colors), std::move(sprites),
                                                        std::move(states));
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<ThemesCatalog> ThemesCatalogLoader::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "can't read " + file.string();
        return std::make_shared<ThemesCatalog>();
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto catalog = Parse(text, error);
    if (!catalog) {
        error = file.filename().string() + ": " + error;
        return std::make_shared<ThemesCatalog>();
    }
    return catalog;
}

}  // namespace Quillfern::Themes
