#pragma once
// SubControllerSounds: the sounds of each quest event's own sound settings,
// whose ids carry the suffix "_<event id>"; the click sound of every quest
// button.

#include <cstdint>
#include <string>

#include "sdk/events/core/common/sounds/common_event_sounds_controller.h"

namespace Quillfern::Events::Bramblerun {

class SubControllerSounds final : public Core::CommonEventSoundsControllerSimple {
public:
    // The event's sound of that id, no delay, once.
    static void PlaySound(std::uint32_t eventId, const std::string& soundId);
    // The id PlaySound plays: "<sound id>_<event id>".
    [[nodiscard]] static std::string EventSoundId(std::uint32_t eventId, const std::string& soundId) {
        return soundId + GetMarker(eventId);
    }
};

}  // namespace Quillfern::Events::Bramblerun
