/*
 * Forwards the daily challenge's sounds to the static playback controller. Initialize has to run
 * before the play methods, since it is what adds the table their ids are looked up in. Enum values
 * reach the engine as text through EnumName.
 */
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"

#include <utility>

#include "sdk/services/sound/playback_controller.h"

namespace Quillfern::DailyChallenge {

using SoundEngine::PlaybackController;

std::string_view EnumName(DailyChallengeSoundType type) {
    switch (type) {
        case DailyChallengeSoundType::StarFlyAnimation:
            return "StarFlyAnimation";
        case DailyChallengeSoundType::CalendarMonthAnimation:
            return "CalendarMonthAnimation";
        case DailyChallengeSoundType::CupScreenAnimation:
            return "CupScreenAnimation";
    }
    // Reached only by a value cast from outside the enum, as the switch covers its three names;
    // PlaySound then passes an empty id.
    return "";
}

DailyChallengeSoundController::DailyChallengeSoundController(
    std::shared_ptr<SoundEngine::ISoundEngineSettings> soundSettings, std::string clickSoundId)
    : _soundSettings(std::move(soundSettings)), _clickSoundId(std::move(clickSoundId)) {}

void DailyChallengeSoundController::Initialize() {
    if (_soundSettings) PlaybackController::AddSettings(_soundSettings);
}

void DailyChallengeSoundController::PlayClick() const {
    PlaybackController::PlaySound(_clickSoundId);
}

void DailyChallengeSoundController::PlaySound(DailyChallengeSoundType type) const {
    PlaybackController::PlaySound(std::string(EnumName(type)));
}

}  // namespace Quillfern::DailyChallenge
