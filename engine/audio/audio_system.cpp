/*
 * Maps voice handles to a fixed array of channels and drives a backend with the results. A voice
 * takes a free channel in Play, may wait there for its delay, and is then started on the backend
 * channel of the same index. Update moves delays and fades forward and frees the channels of
 * finished voices, so without regular calls nothing delayed starts and no fade moves. Calls with a
 * handle whose voice has ended do nothing, or report silence.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {
AudioSystem* g_current = nullptr;
}

// At least one channel is made, and the array is never resized afterwards. Voice pointers
// therefore stay valid, and subtracting data() from one gives its backend channel.
AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend, int channels)
    : _backend(std::move(backend)), _channels(static_cast<std::size_t>(std::max(1, channels))), _previous(g_current) {
    g_current = this;
}

AudioSystem::~AudioSystem() {
    StopAll();
    if (g_current == this) g_current = _previous;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

// Free channels hold handle 0, so without the early return a lookup of 0 would find a free channel
// as if it were a voice.
AudioSystem::Voice* AudioSystem::Find(VoiceHandle voice) {
    if (voice == 0) return nullptr;
    for (Voice& v : _channels)
        if (v.handle == voice) return &v;
    return nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(VoiceHandle voice) const {
    return const_cast<AudioSystem*>(this)->Find(voice);
}

// Sends voice volume times category volume, so 0.8 in a category at 0.5 plays at 0.4. Only the
// product is clamped; the stored volumes keep what the caller gave. A voice still waiting is
// skipped and gets its volume when it starts.
void AudioSystem::Apply(int channel, const Voice& v) {
    if (!v.started) return;
    const float volume = v.muted ? 0.0f : v.volume * _categoryVolume[static_cast<int>(v.options.category)];
    _backend->SetVolume(channel, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSystem::Release(int channel) {
    Voice& v = _channels[static_cast<std::size_t>(channel)];
    if (v.started) _backend->Stop(channel);
    v = Voice{};
}

VoiceHandle AudioSystem::Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
    // Written as a negation so that a NaN pitch is refused too.
    if (!clip || !(options.pitch > 0)) return 0;
    auto free = std::find_if(_channels.begin(), _channels.end(), [](const Voice& v) { return v.handle == 0; });
    if (free == _channels.end()) return 0;
    const int channel = static_cast<int>(free - _channels.begin());
    Voice& v = *free;
    // Handles count up instead of naming the channel, so a handle kept from an ended voice does
    // not reach the sound that took its place.
    v.handle = ++_lastHandle;
    v.clip = std::move(clip);
    v.options = options;
    v.delayLeft = std::max(0.0, options.delay);
    v.volume = options.fadeIn > 0 ? 0.0f : options.volume;
    if (options.fadeIn > 0) {
        v.fadeFrom = 0;
        v.fadeTo = options.volume;
        v.fadeTime = v.fadeLeft = options.fadeIn;
    }
    if (v.delayLeft <= 0) {
        // Started at volume 0, then Apply sets the real level, so mute, category and fade-in are
        // worked out in one place.
        v.started = _backend->Start(channel, v.clip, 0, options.pitch, options.loop);
        if (!v.started) {
            v = Voice{};
            return 0;
        }
        Apply(channel, v);
    }
    return v.handle;
}

void AudioSystem::Stop(VoiceHandle voice, double fadeOut) {
    Voice* v = Find(voice);
    if (!v) return;
    const int channel = static_cast<int>(v - _channels.data());
    // A voice that has not started is dropped at once, even with a fade asked for: it is not
    // audible, and fades only run after the start.
    if (fadeOut <= 0 || !v->started) {
        Release(channel);
        return;
    }
    // Starting from the current volume avoids a jump when a fade-in is cut short. On a paused
    // voice the fade waits for Resume.
    v->fadeFrom = v->volume;
    v->fadeTo = 0;
    v->fadeTime = v->fadeLeft = fadeOut;
    v->stopAfterFade = true;
}

void AudioSystem::StopAll() {
    for (std::size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].handle) Release(static_cast<int>(i));
}

// Update skips paused voices, so a remaining delay or fade stands still as well, and a voice
// paused before its start cannot start.
void AudioSystem::Pause(VoiceHandle voice) {
    if (Voice* v = Find(voice)) {
        v->paused = true;
        if (v->started) _backend->SetPaused(static_cast<int>(v - _channels.data()), true);
    }
}
void AudioSystem::Resume(VoiceHandle voice) {
    if (Voice* v = Find(voice)) {
        v->paused = false;
        if (v->started) _backend->SetPaused(static_cast<int>(v - _channels.data()), false);
    }
}
void AudioSystem::PauseAll() {
    for (Voice& v : _channels)
        if (v.handle) Pause(v.handle);
}
// Also resumes voices that were paused one by one before PauseAll.
void AudioSystem::ResumeAll() {
    for (Voice& v : _channels)
        if (v.handle) Resume(v.handle);
}

void AudioSystem::SetVolume(VoiceHandle voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        // Ends any fade, including the one begun by Stop: stopAfterFade is only looked at while
        // fadeLeft is above 0, so the voice plays on.
        v->fadeLeft = 0;
        Apply(static_cast<int>(v - _channels.data()), *v);
    }
}

void AudioSystem::FadeTo(VoiceHandle voice, float volume, double seconds) {
    Voice* v = Find(voice);
    if (!v) return;
    if (seconds <= 0) {
        SetVolume(voice, volume);
        return;
    }
    v->fadeFrom = v->volume;
    v->fadeTo = volume;
    v->fadeTime = v->fadeLeft = seconds;
    // A new fade overrides an earlier fading Stop, so the voice survives it.
    v->stopAfterFade = false;
}

void AudioSystem::SetMute(VoiceHandle voice, bool mute) {
    if (Voice* v = Find(voice)) {
        v->muted = mute;
        Apply(static_cast<int>(v - _channels.data()), *v);
    }
}

void AudioSystem::SetCategoryVolume(AudioCategory category, float volume) {
    _categoryVolume[static_cast<int>(category)] = volume;
    for (std::size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].handle) Apply(static_cast<int>(i), _channels[i]);
}

float AudioSystem::CategoryVolume(AudioCategory category) const {
    return _categoryVolume[static_cast<int>(category)];
}

bool AudioSystem::IsPlaying(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    if (!v || v->paused) return false;
    return !v->started || _backend->IsPlaying(static_cast<int>(v - _channels.data()));
}

bool AudioSystem::IsAlive(VoiceHandle voice) const {
    return Find(voice) != nullptr;
}

float AudioSystem::Volume(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}

double AudioSystem::TimeUntilDue() const {
    double earliest = _backend->TimeUntilDue();
    for (const Voice& v : _channels) {
        if (!v.handle || v.paused) continue;
        if (!v.started) {
            earliest = std::min(earliest, std::max(0.0, v.delayLeft));
        } else if (v.fadeLeft > 0) {
            return 0;
        }
    }
    return earliest;
}

void AudioSystem::Update(double realSeconds) {
    // The backend's time moves first, so a voice started further down is not charged for the frame
    // before it began.
    _backend->Advance(realSeconds);
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Voice& v = _channels[i];
        if (!v.handle || v.paused) continue;
        const int channel = static_cast<int>(i);
        if (!v.started) {
            v.delayLeft -= realSeconds;
            // Repeated subtraction can leave a tiny positive rest; the tolerance keeps that from
            // costing another frame.
            if (v.delayLeft > 1e-9) continue;
            v.started = _backend->Start(channel, v.clip, 0, v.options.pitch, v.options.loop);
            if (!v.started) {
                v = Voice{};
                continue;
            }
            Apply(channel, v);
            continue;
        }
        if (v.fadeLeft > 0) {
            v.fadeLeft = std::max(0.0, v.fadeLeft - realSeconds);
            // fadeTime is above 0 whenever fadeLeft is. Halfway through a 2-second fade from 0.8
            // to 0, t is 0.5 and the volume 0.4; at the end fadeLeft is exactly 0, so the target
            // is met.
            const double t = 1.0 - v.fadeLeft / v.fadeTime;
            v.volume = static_cast<float>(v.fadeFrom + (v.fadeTo - v.fadeFrom) * t);
            Apply(channel, v);
            if (v.fadeLeft <= 0 && v.stopAfterFade) {
                Release(channel);
                continue;
            }
        }
        if (!_backend->IsPlaying(channel)) v = Voice{};  // finished: the channel is free again
    }
}

}  // namespace Engine
