#pragma once
// Reading the packaged theme catalogue from its JSON file:
//
//   {"DefaultThemeIndex":0,"Themes":[{"ThemeName":"Light","DefaultStatusBarStyle":"Dark",
//     "AlternativeStatusBarStyle":"Light","CommonColors":{"Label":"#1C1C1EFF"},
//     "CommonSprites":{"Background":{"Atlas":"ui","Name":"bg","PPU":1}},
//     "Settings":[{"Kind":"Enum"|"Strings","Name":"UIKit","Colors":{..},"Sprites":{..},"States":{"key":true}}]},
//    null]}
//
// Colours are "#RRGGBB" or "#RRGGBBAA"; object members keep their order.

#include <filesystem>
#include <memory>
#include <string>

#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Themes {

struct ThemesCatalogLoader {
    // The catalogue, or null with `error` naming what is wrong.
    static std::shared_ptr<ThemesCatalog> Parse(const std::string& json, std::string& error);
    // A file that cannot be read or parsed gives an empty catalogue (every lookup misses); `error` says why.
    static std::shared_ptr<ThemesCatalog> Load(const std::filesystem::path& file, std::string& error);
    static bool ParseColor(const std::string& text, Color& color);
    // One free-keyed setting named `settingName` from the JSON text of an object
    // {"Colors":{..},"Sprites":{..},"States":{..}} (each member optional, as in a
    // catalogue's "Strings" setting); null with `error` naming what is wrong.
    static std::shared_ptr<ThemeStringKeysSetting> ParseStringKeysSetting(std::string settingName,
                                                                          const std::string& json, std::string& error);
};

}  // namespace Quillfern::Themes
