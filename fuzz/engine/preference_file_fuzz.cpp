// Feeds arbitrary bytes as the preference file: loading must never crash,
// and a loaded store must flush and reload to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/file_system.h"
#include "engine/platform/preference_store.h"
#include "fuzz/common/fuzz_temp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh folder each run: kept ".bad" copies and flush leftovers do not pile up.
    const auto folder = HdFuzz::TempFolder("prefs") / "run";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "preferences.json").string();
    (void)Engine::FileSystem::WriteAllBytes(file, std::span(data, size));
    Engine::PreferenceStore::UseFile(file);
    Engine::PreferenceStore store;
    const bool had = store.HasKey("k");
    const auto value = store.GetString("k");
    store.SetString("fuzz", "1");
    if (store.Flush().Ok()) {
        Engine::PreferenceStore::UseFile(file);
        if (Engine::PreferenceStore().HasKey("k") != had || Engine::PreferenceStore().GetString("k") != value) {
            std::abort();
        }
    }
    return 0;
}
