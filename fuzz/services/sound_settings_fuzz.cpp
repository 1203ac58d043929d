// The sound settings asset (JSON naming clips and playlists), with no clip
// installed: any text gives settings or none with a reason; any crash,
// sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/services/sound/sound_settings_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::SoundEngine::SoundSettingsLoader;
    std::vector<std::string> missing;
    std::string error;
    const auto settings = SoundSettingsLoader::Parse(
        std::string(reinterpret_cast<const char*>(data), size),
        [](const std::string&) { return Quillfern::SoundEngine::AudioClipPtr(); }, missing, error);
    if (!settings && error.empty()) std::abort();
    return 0;
}
