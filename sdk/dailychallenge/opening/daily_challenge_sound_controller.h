#pragma once
// DailyChallengeSoundController: the daily challenge's sounds. Initialize
// registers the module's sound table with the sound engine; every sound
// plays at once, once, without a completion callback. Unknown ids are
// ignored by the engine. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/services/sound/sound_models.h"

namespace Quillfern::DailyChallenge {

// Each type plays the sound whose id is the type's name.
enum class DailyChallengeSoundType { StarFlyAnimation = 0, CalendarMonthAnimation = 1, CupScreenAnimation = 2 };
[[nodiscard]] std::string_view EnumName(DailyChallengeSoundType type);

class DailyChallengeSoundController {
public:
    // `soundSettings` may be null: nothing is registered then.
    DailyChallengeSoundController(std::shared_ptr<SoundEngine::ISoundEngineSettings> soundSettings,
                                  std::string clickSoundId);

    void Initialize();
    void PlayClick() const;
    void PlaySound(DailyChallengeSoundType type) const;

private:
    std::shared_ptr<SoundEngine::ISoundEngineSettings> _soundSettings;
    std::string _clickSoundId;
};

}  // namespace Quillfern::DailyChallenge
