#include "sdk/services/sound/sound_models.h"

#include "engine/core/random.h"

namespace Quillfern::SoundEngine {

float AudioClipModel::GetRandomPitchBetweenMinAndMax() const {
    if (!(MinPitch < MaxPitch)) return MinPitch;
    // Both ends included: a 32-bit draw over [0, 1].
    const double t = static_cast<double>(Engine::Random::Shared().NextUInt32()) / 4294967295.0;
    return static_cast<float>(MinPitch + t * (MaxPitch - MinPitch));
}

}  // namespace Quillfern::SoundEngine
