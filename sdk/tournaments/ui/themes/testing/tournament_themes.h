#pragma once
// Test themes for the tournament screens: a screen's theme manager given
// one theme per entry, each with the "Tournaments" colours given.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::Tournaments::Testing {

// Colours are key -> "#RRGGBBAA"; the first theme is selected.
inline void UseTournamentThemes(UI::Testing::UiScreen& screen,
                                const std::vector<std::map<std::string, std::string>>& themes) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        list.push_back({{"ThemeName", "Theme" + std::to_string(i)},
                        {"CommonColors", nlohmann::json::object()},
                        {"Settings", {{{"Kind", "Strings"}, {"Name", "Tournaments"}, {"Colors", themes[i]}}}}});
    }
    std::string error;
    auto catalog =
        Themes::ThemesCatalogLoader::Parse(nlohmann::json{{"DefaultThemeIndex", 0}, {"Themes", list}}.dump(), error);
    ASSERT_NE(catalog, nullptr) << error;
    screen.theme.manager->Init(
        std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()), catalog);
    screen.theme.manager->SetTheme(0);
}

}  // namespace Quillfern::Tournaments::Testing
