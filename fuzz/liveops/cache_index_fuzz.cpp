// The live-ops package cache's stored index (the record of held files and
// staged updates, a JSON text in the preference store), read the way the
// cache reads it at start-up. A damaged index is reported and replaced by an
// empty one; any crash, sanitizer report or escaping exception is a fault,
// and so is an index that was read, saved again and then reads back
// different. Only the lookups run: the index names files, and this target
// deletes none.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/preference_store.h"
#include "fuzz/common/fuzz_temp.h"
#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/liveops/resources/cache/cache_manager.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::ResourceManagers::CacheManager;
    static const bool ready = [] {
        FuzzRecords::InstallDroppingAnalytics();
        Engine::PreferenceStore::UseFile((HdFuzz::TempFolder("liveops_cache_index") / "preferences.json").string());
        return true;
    }();
    (void)ready;
    static const auto provider = std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(
        std::make_shared<Quillfern::Json::StandardJsonProvider>());
    const std::string root = (HdFuzz::TempFolder("liveops_cache_index") / "cache").string();
    Engine::PreferenceStore().SetString(CacheManager::SaveKey, std::string(reinterpret_cast<const char*>(data), size));
    CacheManager cache(root, provider);
    for (const auto& [name, version] : cache.Data().Versions) {
        // A version is given only for a held file that is in place.
        const auto held = cache.GetVersion(name);
        if (held.has_value() != cache.IsResourceExists(name) || (held && *held != version)) __builtin_trap();
        (void)cache.GetFilePath(name);
    }
    for (const auto& update : cache.Data().PackToUpdates) (void)cache.IsFileExists(update.UpdatedPackPath);
    cache.SaveData();
    if (CacheManager(root, provider).Data() != cache.Data()) __builtin_trap();
    return 0;
}
