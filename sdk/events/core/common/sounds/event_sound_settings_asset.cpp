/*
 * Turns the bytes of a bundle asset into sound settings by handing their text to the settings
 * loader. The loader asks for clips through a lambda that refuses names which are not plain before
 * it consults the app's finder. Clips without a result end up in the asset's missing list, while
 * unusable settings give null and a reason.
 */
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"

#include <utility>

namespace Quillfern::Events::Core {

namespace {

// A function-local static is built at first use, so the finder can be set or read at any point of
// start-up.
SoundEngine::SoundSettingsLoader::ClipFinder& ClipFinder() {
    static SoundEngine::SoundSettingsLoader::ClipFinder finder;
    return finder;
}

}  // namespace

void EventSoundSettingsAsset::SetClipFinder(SoundEngine::SoundSettingsLoader::ClipFinder finder) {
    ClipFinder() = std::move(finder);
}

bool EventSoundSettingsAsset::IsPlainClipName(const std::string& name) {
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::shared_ptr<EventSoundSettingsAsset> EventSoundSettingsAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                  std::string& error) {
    const std::string text(bytes.begin(), bytes.end());
    const auto find = [](const std::string& name) -> SoundEngine::AudioClipPtr {
        const auto& finder = ClipFinder();
        if (!finder || !IsPlainClipName(name)) return nullptr;
        return finder(name);
    };
    auto asset = std::make_shared<EventSoundSettingsAsset>();
    asset->Settings = SoundEngine::SoundSettingsLoader::Parse(text, find, asset->MissingClips, error);
    if (!asset->Settings) {
        // Callers can rely on a reason with every null result, even when the loader gives none.
        if (error.empty()) error = "not sound settings";
        return nullptr;
    }
    return asset;
}

}  // namespace Quillfern::Events::Core
