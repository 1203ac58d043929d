#pragma once
// The trophy room's sounds through the game's audio manager: every placement
// plays the button click.

#include <memory>

#include "sdk/awards/core/manager/i_awards_adapters.h"

namespace Harrowdeck::Core::Data {
class AudioManager;
}

namespace Harrowdeck::Adapters::Awards {

class HarrowdeckAwardsAdapterSounds final : public Quillfern::Awards::IAwardsAdapterSounds {
public:
    // Without an audio manager it plays nothing.
    explicit HarrowdeckAwardsAdapterSounds(std::shared_ptr<Core::Data::AudioManager> audio)
        : _audio(std::move(audio)) {}
    void SoundRequest(Quillfern::Awards::AwardsSoundPlacements placement) override;

private:
    std::shared_ptr<Core::Data::AudioManager> _audio;
};

}  // namespace Harrowdeck::Adapters::Awards
