/*
 * Builds a theme manager over the packaged catalogue. The constructor first points the preference
 * store at a file of its own and then creates the store and the manager, so theme records go to
 * that file. The destructor drops the manager and then deletes the file.
 */
#pragma once
// The packaged theme catalogue (data/themes/catalog.json) behind a theme
// manager whose record lives in a temporary preference file.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/platform/preference_store.h"
#include "hd_source_dir.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themes_catalog_loader.h"

namespace Quillfern::UI::Testing {

class PackagedTheme {
public:
    PackagedTheme() {
        // The process id in the name keeps test processes that run at once from sharing a record.
        _file = std::filesystem::temp_directory_path() / ("ui_theme_" + std::to_string(::getpid()) + ".json");
        Engine::PreferenceStore::UseFile(_file.string());
        std::string error;
        auto catalog =
            Themes::ThemesCatalogLoader::Load(std::filesystem::path(HD_SOURCE_DIR) / "data/themes/catalog.json", error);
        auto store =
            std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
        manager = std::make_unique<Themes::ThemeManager>();
        // Without a catalogue the manager exists but is not initialised.
        if (catalog) manager->Init(store, catalog);
    }
    ~PackagedTheme() {
        manager.reset();
        // With an error code, a file that was never written or cannot be removed raises no
        // exception in the destructor.
        std::error_code ec;
        std::filesystem::remove(_file, ec);
    }
    std::unique_ptr<Themes::ThemeManager> manager;

private:
    std::filesystem::path _file;
};

}  // namespace Quillfern::UI::Testing
