#pragma once
// EventSoundSettingsAsset: an event's sound settings as its packages carry
// them, the bundle asset of type "SoundSettings": the sound engine's settings
// JSON (see sound_settings_loader.h) whose clips name the app's packaged
// sound clips, for example
//
//   {"Priority":127,"Sounds":[{"Id":"click","Clips":[{"Clip":"button_click"}]}]}
//
// The clips are looked up through the finder the app sets once at start-up
// (SetClipFinder); a clip name that is not a plain file name ("/", "\\" or
// "..") is never looked up. A clip that cannot be found is left out of its
// sound and named in MissingClips: the settings still register, that sound
// plays nothing. Bytes that are not such settings make nothing and say why.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/sound/sound_models.h"
#include "sdk/services/sound/sound_settings_loader.h"

namespace Quillfern::Events::Core {

struct EventSoundSettingsAsset {
    static constexpr std::string_view BundleAssetType = "SoundSettings";

    // A new settings object per made asset: registering it marks its ids.
    std::shared_ptr<SoundEngine::SoundEngineSettingsScriptable> Settings;
    std::vector<std::string> MissingClips;

    static std::shared_ptr<EventSoundSettingsAsset> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                    std::string& error);

    // Where event clips come from (none: every clip is missing).
    static void SetClipFinder(SoundEngine::SoundSettingsLoader::ClipFinder finder);
    // A clip name that names no path: not empty, no separator, no "..".
    [[nodiscard]] static bool IsPlainClipName(const std::string& name);
};

}  // namespace Quillfern::Events::Core
