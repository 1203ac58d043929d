/*
 * Sets up a working theme manager for the lifetime of one object, so a test can build it, switch
 * themes by index and let the destructor tidy up. The constructor redirects the process-wide
 * preference store, so two of these should not be alive at once.
 */
#pragma once
// A theme manager for tests with two themes ("Light" 0, "Dark" 1) whose kit
// block holds the given colours, on a preference file of its own.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/kit/ui_kit_theme_keys.h"

namespace Quillfern::UI::Elements::Testing {

class KitTheme {
public:
    // The process id in the file name keeps test programs that run in parallel off each other's
    // preferences.
    KitTheme(std::vector<Themes::ThemeDataColor> light, std::vector<Themes::ThemeDataColor> dark)
        : _file(std::filesystem::temp_directory_path() / ("kit_theme_" + std::to_string(::getpid()) + ".json")) {
        // The store is redirected before it is wiped; the other way round DeleteAll would clear
        // whichever file was in use before.
        Engine::PreferenceStore::UseFile(_file.string());
        Engine::PreferenceStore().DeleteAll();
        auto catalog = std::make_shared<Themes::ThemesCatalog>();
        // The list order fixes the indices that Switch takes: light is pushed first as 0, dark
        // second as 1. Comparing addresses tells the two apart, even when their colours are equal.
        for (auto* colors : {&light, &dark}) {
            auto theme = std::make_shared<Themes::ThemeSettings>();
            theme->ThemeName = colors == &light ? "Light" : "Dark";
            theme->Settings = {
                std::make_shared<ThemeSettingsUiElements>(*colors, std::vector<Themes::ThemeDataSprite>{})};
            catalog->Themes.push_back(theme);
        }
        catalog->DefaultThemeIndex = 0;
        _manager = std::make_unique<Themes::ThemeManager>();
        _manager->Init(
            std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()),
            catalog);
    }
    ~KitTheme() {
        // The manager goes first, so its preference file still exists while it is being destroyed.
        _manager.reset();
        std::filesystem::remove(_file);
    }
    void Switch(int theme) { _manager->SetTheme(theme); }

private:
    std::filesystem::path _file;
    std::unique_ptr<Themes::ThemeManager> _manager;
};

}  // namespace Quillfern::UI::Elements::Testing
