/*
 * Turns a sound placement into a fixed string id and hands it to the shared PlaybackController;
 * when custom sounds are used, Initialize has to run first so the ids can resolve to the module's
 * own table.
 */
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"

#include "sdk/services/sound/playback_controller.h"

namespace LiveOps {

void LiveOpsSubControllerSounds::Initialize(
    const LiveOpsSettings& settings, const std::shared_ptr<Quillfern::SoundEngine::ISoundEngineSettings>& soundAsset) {
    if (settings.UseCustomSoundAsset && soundAsset) Quillfern::SoundEngine::PlaybackController::AddSettings(soundAsset);
}

const char* LiveOpsSubControllerSounds::SoundId(SoundPlacement placement) {
    switch (placement) {
        case SoundPlacement::ButtonClick:
            return "lo_click";
        case SoundPlacement::TrophySound:
            return "lo_trophy";
        case SoundPlacement::WinSound:
            return "lo_win";
    }
    return nullptr;
}

void LiveOpsSubControllerSounds::PlaySound(SoundPlacement placement) {
    // A null id must stop here, because building a std::string from a null pointer is undefined
    // behaviour.
    if (const char* id = SoundId(placement))
        Quillfern::SoundEngine::PlaybackController::PlaySound(std::string(id), 0, 1);
}

}  // namespace LiveOps
