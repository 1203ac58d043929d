/*
 * Keeps voices as plain records and ages them by the seconds passed to Advance, with no sound
 * output. Start fills or refills the record of an id; the other calls look it up and do nothing,
 * or answer false or 0, for an id never started.
 */
#include "engine/audio/audio_backend.h"

#include <vector>

namespace Engine {

SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) {
    for (auto& [id, v] : _voices)
        if (id == voice) return &v;
    return nullptr;
}
const SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) const {
    for (const auto& [id, v] : _voices)
        if (id == voice) return &v;
    return nullptr;
}

bool SilentAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                               bool loop) {
    if (!clip || pitch <= 0) return false;
    Voice* v = Find(voice);
    if (!v) {
        // Adding may move the records, so the pointer is taken again from the new last one.
        _voices.emplace_back(voice, Voice{});
        v = &_voices.back().second;
    }
    *v = {clip->Length() / pitch, volume, loop, false, true};
    return true;
}

void SilentAudioBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}
void SilentAudioBackend::SetPaused(int voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}
void SilentAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}
bool SilentAudioBackend::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}
float SilentAudioBackend::VolumeOf(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}

void SilentAudioBackend::Advance(double seconds) {
    for (auto& [id, v] : _voices) {
        // A paused voice keeps its remaining time and a loop never uses it up.
        if (!v.playing || v.paused || v.loop) continue;
        v.remaining -= seconds;
        // Repeated subtraction can leave a tiny rest above zero, which the tolerance counts as
        // finished.
        if (v.remaining <= 1e-9) v.playing = false;
    }
}

}  // namespace Engine
