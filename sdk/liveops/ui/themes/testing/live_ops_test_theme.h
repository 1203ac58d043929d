/*
 * Gives view tests a real ThemeManager fed from tables in memory. The constructor sets up the
 * preference file, registers the provider and initialises the manager; a test then fills the Light
 * and Dark tables and calls Switch, which reaches the provider as ThemeChanged and selects the
 * table for later lookups. Keep one instance at a time, since all instances in a process use the
 * same preference file.
 */
#pragma once
// A theme manager for live-ops view tests: two themes ("Light" 0, "Dark" 1)
// with no catalogue entries of their own and one registered provider that
// answers colours, flags and sprites from a table per theme name, on a
// preference file of its own.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/preference_store.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/theme_settings.h"

namespace LiveOps::Testing {

struct ThemeTable {
    std::map<std::string, Quillfern::Themes::Color> Colors;
    std::map<std::string, bool> States;
    std::map<std::string, Quillfern::Themes::Sprite> Sprites;
};

class TableThemeProvider : public Quillfern::Themes::IThemeProvider {
public:
    std::map<std::string, ThemeTable> Tables;  // by theme name
    // Matches the catalogue's default theme, so lookups made before the first ThemeChanged read
    // the Light table.
    std::string Current = "Light";

    bool GetColor(const std::string& key, Quillfern::Themes::Color& color) override {
        return Find(Table().Colors, key, color);
    }
    bool GetSprite(const std::string& key, Quillfern::Themes::SpritePtr& sprite) override {
        // Each hit builds a new sprite, so two lookups of one key give different pointers; compare
        // the contents.
        Quillfern::Themes::Sprite found;
        if (!Find(Table().Sprites, key, found)) return false;
        sprite = std::make_shared<Quillfern::Themes::Sprite>(found);
        return true;
    }
    bool GetSpriteExtended(const std::string& key, Quillfern::Themes::SpritePtr& sprite, float& ppu) override {
        // Set before the lookup, so it is 1 on a miss too.
        ppu = 1;
        return GetSprite(key, sprite);
    }
    bool GetState(const std::string& key, bool& state) override { return Find(Table().States, key, state); }
    void ThemeChanged(const std::string& themeName) override { Current = themeName; }

private:
    // A theme name without a table gets an empty one here, so its lookups simply miss.
    ThemeTable& Table() { return Tables[Current]; }
    template <typename T>
    static bool Find(const std::map<std::string, T>& map, const std::string& key, T& out) {
        // `out` is written only on a hit; a miss leaves the caller's value alone.
        const auto it = map.find(key);
        if (it == map.end()) return false;
        out = it->second;
        return true;
    }
};

class LiveOpsTestTheme {
public:
    std::shared_ptr<TableThemeProvider> Provider = std::make_shared<TableThemeProvider>();

    // The process id in the file name keeps test programs that run at the same time apart.
    LiveOpsTestTheme()
        : _file(std::filesystem::temp_directory_path() / ("liveops_theme_" + std::to_string(::getpid()) + ".json")) {
        Engine::PreferenceStore::UseFile(_file.string());
        // Clears what an earlier process with the same id may have left in the file.
        Engine::PreferenceStore().DeleteAll();
        auto catalog = std::make_shared<Quillfern::Themes::ThemesCatalog>();
        for (const char* name : {"Light", "Dark"}) {
            auto theme = std::make_shared<Quillfern::Themes::ThemeSettings>();
            theme->ThemeName = name;
            catalog->Themes.push_back(theme);
        }
        catalog->DefaultThemeIndex = 0;
        Quillfern::Themes::ThemeManager::RegisterThemeProvider(Provider);
        _manager = std::make_unique<Quillfern::Themes::ThemeManager>();
        _manager->Init(std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(
                           std::make_shared<Quillfern::Json::StandardJsonProvider>()),
                       catalog);
    }
    // The manager goes first, while its provider and file still exist. The file goes last, so
    // whatever was written until then is removed too.
    ~LiveOpsTestTheme() {
        _manager.reset();
        Quillfern::Themes::ThemeManager::UnregisterThemeProvider(Provider);
        std::filesystem::remove(_file);
    }
    LiveOpsTestTheme(const LiveOpsTestTheme&) = delete;
    LiveOpsTestTheme& operator=(const LiveOpsTestTheme&) = delete;

    ThemeTable& Light() { return Provider->Tables["Light"]; }
    ThemeTable& Dark() { return Provider->Tables["Dark"]; }
    void Switch(int theme) { _manager->SetTheme(theme); }

private:
    std::filesystem::path _file;
    std::unique_ptr<Quillfern::Themes::ThemeManager> _manager;
};

}  // namespace LiveOps::Testing
