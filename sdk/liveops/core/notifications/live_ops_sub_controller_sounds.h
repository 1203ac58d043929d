#pragma once
// LiveOpsSubControllerSounds: the module's three interface sounds, played
// once each through the shared sound playback.

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/liveops/core/backend/live_ops_sub_controller_base.h"
#include "sdk/liveops/core/settings/live_ops_settings.h"
#include "sdk/services/sound/sound_models.h"

namespace LiveOps {

enum class SoundPlacement : std::int32_t { ButtonClick = 0, TrophySound = 1, WinSound = 2 };

class LiveOpsSubControllerSounds : public LiveOpsSubControllerBase {
public:
    explicit LiveOpsSubControllerSounds(std::function<bool()> controllerIsEnabled)
        : LiveOpsSubControllerBase(std::move(controllerIsEnabled)) {}

    // With UseCustomSoundAsset set, registers the module's own sound table
    // (when there is one); otherwise the host's sounds must carry the ids.
    void Initialize(const LiveOpsSettings& settings,
                    const std::shared_ptr<Quillfern::SoundEngine::ISoundEngineSettings>& soundAsset);
    // "lo_click", "lo_trophy", "lo_win"; any other value plays nothing.
    static void PlaySound(SoundPlacement placement);
    // The id a placement plays; null for a value outside the list.
    [[nodiscard]] static const char* SoundId(SoundPlacement placement);
};

}  // namespace LiveOps
