// Feeds arbitrary bytes as the preference file: loading must never crash,
// and a loaded store must flush and reload to the same values.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/file_system.h"
#include "engine/platform/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = "/tmp/hd_fuzz_prefs_" + std::to_string(::getpid());
    static const std::string file = dir + "/preferences.json";
    (void)Engine::FileSystem::CreateDirectories(dir);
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
