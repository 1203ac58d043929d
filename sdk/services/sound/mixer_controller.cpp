/*
 * Plays sounds on pooled sources. Play takes a free source or makes one, files it under its sound
 * id and, for a sound played once, starts a routine that releases the source at the clip's end;
 * the stop methods release it earlier, at once or after a volume ramp. Watches and ramps keep the
 * generation their source had when they began and quit when it no longer matches, so routines of a
 * former sound leave a reused source alone.
 */
#include "sdk/services/sound/mixer_controller.h"

#include <algorithm>

#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace Quillfern::SoundEngine {
namespace {

// How often a sound past its clip's length is asked whether it still plays: about a frame.
constexpr float EndCheckSeconds = 1.0f / 60;

// A sound played once ends its clip's length (at its pitch) after its delay. Waiting that long on
// the real clock, and then a frame's time between checks (the device and the voice's release may
// report the end a little later), gives a frame loop resting on a still screen a time to wake
// at, so whatever waits for the end runs when it comes instead of at the rest's next wake-up.
Engine::Routine WatchFinish(std::weak_ptr<ExtendedAudioSource> weak, float untilEndSeconds,
                            std::function<bool()> stillCurrent, std::function<void()> onEnd) {
    co_await Engine::Wait::RealSeconds(untilEndSeconds);
    while (true) {
        auto source = weak.lock();
        // A stopped or reused source ends the watch without onEnd, so onFinished runs just for
        // clips that end by themselves.
        if (!source || !stillCurrent()) co_return;
        if (!source->AudioSource->IsPlaying()) break;
        co_await Engine::Wait::RealSeconds(EndCheckSeconds);
    }
    onEnd();
}

// Real seconds a clip lasts: 3 s at pitch 1.5 give 2 s. No clip, or a pitch of 0 or less, gives 0,
// and the watch then starts its checks right after the delay.
float PlayedSeconds(const AudioClipModel& clip, float pitch) {
    const double length = clip.AudioClip ? clip.AudioClip->LengthSeconds : 0;
    return pitch > 0 ? static_cast<float>(length / pitch) : 0;
}

Engine::Routine Ramp(std::weak_ptr<ExtendedAudioSource> weak, float from, float to, float duration,
                     std::function<bool()> stillCurrent, std::function<void()> callback) {
    float elapsed = 0;
    while (elapsed < duration) {
        auto source = weak.lock();
        if (!source || !stillCurrent()) co_return;
        // From 0 to 0.8 over 2 s, an elapsed time of 0.5 s gives t = 0.25 and a volume of 0.2.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        source->AudioSource->SetVolume(from + t * (to - from));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::Wait::NextFrame();
    }
    auto source = weak.lock();
    // Checked once more because the source may have been released during the last wait. The line
    // after it sets the exact end value, which the loop leaves out.
    if (!source || !stillCurrent()) co_return;
    source->AudioSource->SetVolume(to);
    if (callback) callback();
}

}  // namespace

// A new source has generation 1 in its first play, 2 after the release and 3 in its next play, so
// a watch holding 1 fails here from the release on.
bool BaseMixerController::IsCurrent(const SourcePtr& source, std::uint64_t generation) const {
    return source && source->_generation == generation && !source->_isFree;
}

SourcePtr BaseMixerController::Play(const std::string& soundId, const AudioClipModel& clip, bool muted,
                                    AudioCategory category, float firstDelaySeconds, std::uint32_t repeatTime,
                                    std::function<void()> onFinished, float fadeInSeconds) {
    SourcePtr source;
    if (!_availableAudioSources.empty()) {
        source = _availableAudioSources.back();
        _availableAudioSources.pop_back();
    } else {
        source = std::make_shared<ExtendedAudioSource>(_backend->CreateSource());
        ++_created;
    }
    source->_isFree = false;
    ++source->_generation;
    source->SoundId = soundId;
    source->Category = category;
    _playingSounds[soundId].push_back(source);

    const float pitch = clip.GetRandomPitchBetweenMinAndMax();
    auto& audio = *source->AudioSource;
    // Clip, loop and pitch have to be set before PlayDelayed, as the engine source hands them over
    // when a voice starts. Volume and mute can follow, since they reach a started voice too.
    audio.SetClip(clip.AudioClip);
    audio.SetLoop(repeatTime == 0);
    audio.SetPitch(pitch);
    audio.PlayDelayed(firstDelaySeconds);
    source->Volume = clip.VolumeFactor;
    audio.SetVolume(clip.VolumeFactor);
    audio.SetMute(muted);

    const std::uint64_t generation = source->_generation;
    Engine::Handle<BaseMixerController> self(*this);
    auto current = [self, weak = std::weak_ptr(source), generation] {
        auto mixer = self.Get();
        return mixer && mixer->IsCurrent(weak.lock(), generation);
    };
    // A looping sound gets no watch and keeps its source until a stop method releases it.
    if (repeatTime != 0) {
        // With a delay of 0.5 s, a 3 s clip at pitch 1.5 is first checked after 2.5 s.
        StartRoutine(WatchFinish(source, firstDelaySeconds + PlayedSeconds(clip, pitch), current,
                                 [self, weak = std::weak_ptr(source), onFinished] {
                                     auto mixer = self.Get();
                                     auto s = weak.lock();
                                     if (!mixer || !s) return;
                                     // Released before the callback, so a sound started by
                                     // onFinished can already take this source.
                                     mixer->Release(s);
                                     if (onFinished) onFinished();
                                 }));
    }
    if (fadeInSeconds > 0) {
        audio.SetVolume(0);
        RampVolume(source, 0, source->Volume, fadeInSeconds, nullptr);
    }
    return source;
}

void BaseMixerController::RampVolume(const SourcePtr& source, float from, float to, float duration,
                                     std::function<void()> callback) {
    if (!source) return;
    // Without a duration no routine starts: the callback runs before this call returns, and
    // callers must be ready for that.
    if (duration <= 0) {
        source->AudioSource->SetVolume(to);
        if (callback) callback();
        return;
    }
    Engine::Handle<BaseMixerController> self(*this);
    const std::uint64_t generation = source->_generation;
    auto current = [self, weak = std::weak_ptr(source), generation] {
        auto mixer = self.Get();
        return mixer && mixer->IsCurrent(weak.lock(), generation);
    };
    StartRoutine(Ramp(source, from, to, duration, current, std::move(callback)));
}

void BaseMixerController::Release(const SourcePtr& source) {
    if (!source || source->_isFree) return;  // never twice on the free stack
    if (source->AudioSource) {
        source->AudioSource->Stop();
        source->AudioSource->SetClip(nullptr);
    }
    source->_isFree = true;
    // Makes IsCurrent fail for the watch and the ramps of this play, which then end by themselves.
    ++source->_generation;
    _availableAudioSources.push_back(source);
    if (auto it = _playingSounds.find(source->SoundId); it != _playingSounds.end()) std::erase(it->second, source);
}

void BaseMixerController::StopLast(const std::string& soundId) {
    auto it = _playingSounds.find(soundId);
    if (it == _playingSounds.end() || it->second.empty()) return;
    Release(it->second.back());
}

void BaseMixerController::StopAll(const std::string& soundId) {
    if (soundId.empty()) return;
    auto it = _playingSounds.find(soundId);
    if (it == _playingSounds.end()) return;
    // A copy, because Release erases from the list in the map while this loop runs.
    const auto sources = it->second;
    for (const auto& source : sources) Release(source);
}

void BaseMixerController::StopAll(const std::string& soundId, float fadeSeconds,
                                  const std::function<void()>& callback) {
    if (soundId.empty()) return;
    auto it = _playingSounds.find(soundId);
    if (it == _playingSounds.end()) return;
    // Copied here too, since a fade of 0 seconds releases each source inside the loop.
    const auto sources = it->second;
    Engine::Handle<BaseMixerController> self(*this);
    for (const auto& source : sources) {
        RampVolume(source, source->AudioSource->Volume(), 0, fadeSeconds,
                   [self, weak = std::weak_ptr(source), callback] {
                       auto mixer = self.Get();
                       auto s = weak.lock();
                       if (!mixer || !s) return;
                       mixer->Release(s);
                       if (callback) callback();
                   });
    }
}

void BaseMixerController::StopAll(AudioCategory category) {
    std::vector<std::string> ids;
    for (const auto& [id, sources] : _playingSounds) {
        for (const auto& s : sources) {
            // Ids are gathered once each. One matching source is enough to stop the whole id,
            // sources of other categories included.
            if (s->Category == category && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
    for (const auto& id : ids) StopAll(id);
}

int BaseMixerController::GetPlayingSounds(const std::string& soundId) const {
    auto it = _playingSounds.find(soundId);
    // Sources still waiting out their delay or fading out are counted too. Release can leave an
    // empty list behind, so a known id may also give 0.
    return it == _playingSounds.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<SourcePtr> BaseMixerController::Playing(const std::string& soundId) const {
    auto it = _playingSounds.find(soundId);
    return it == _playingSounds.end() ? std::vector<SourcePtr>{} : it->second;
}

// Reaches the sources now in use; a later Play brings its own muted argument.
void BaseMixerController::SetMute(AudioCategory category, bool mute) {
    for (const auto& [id, sources] : _playingSounds) {
        for (const auto& s : sources) {
            if (s->Category == category) s->AudioSource->SetMute(mute);
        }
    }
}

}  // namespace Quillfern::SoundEngine
