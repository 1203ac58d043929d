/*
 * Works out from the unscaled clock alone whether a source would still be sounding.
 */
#include "sdk/services/sound/audio_backend.h"

#include <cmath>

#include "engine/core/time.h"

namespace Quillfern::SoundEngine {

void SilentAudioSource::PlayDelayed(double delaySeconds) {
    _playing = true;
    _startAt = Engine::Time::UnscaledTime() + delaySeconds;
}

bool SilentAudioSource::IsPlaying() const {
    if (!_playing) return false;
    if (_loop) return true;
    const double length = _clip ? _clip->LengthSeconds : 0;
    // The sign is dropped and a pitch near zero becomes 1e-6, which avoids dividing by zero: 3 s
    // at pitch -1.5 last 2 s.
    const double pitch = std::fabs(_pitch) < 1e-6 ? 1e-6 : std::fabs(_pitch);
    return Engine::Time::UnscaledTime() < _startAt + length / pitch;
}

}  // namespace Quillfern::SoundEngine
