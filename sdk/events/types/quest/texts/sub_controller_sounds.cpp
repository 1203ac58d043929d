/*
 * Plays a quest event's sound by turning the plain sound id into the event's suffixed one.
 */
#include "sdk/events/types/quest/texts/sub_controller_sounds.h"

namespace Quillfern::Events::Bramblerun {

void SubControllerSounds::PlaySound(std::uint32_t eventId, const std::string& soundId) {
    SoundEngine::PlaybackController::PlaySound(EventSoundId(eventId, soundId), 0, 1, nullptr);
}

}  // namespace Quillfern::Events::Bramblerun
