#include "game/adapters/awards/harrowdeck_awards_adapter_sounds.h"

#include "game/save/services/audio_manager.h"

namespace Harrowdeck::Adapters::Awards {

void HarrowdeckAwardsAdapterSounds::SoundRequest(Quillfern::Awards::AwardsSoundPlacements /*placement*/) {
    // The module's one placement is the click; any other plays it too.
    if (_audio) _audio->PlaySound(Core::Data::SoundType::ButtonClick);
}

}  // namespace Harrowdeck::Adapters::Awards
