#pragma once
// The mixer: one component owning a pool of audio sources, the sounding
// sources by sound id in start order, finish watches and volume ramps.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/services/sound/sound_models.h"

namespace Quillfern::SoundEngine {

class ExtendedAudioSource {
public:
    explicit ExtendedAudioSource(std::shared_ptr<IAudioSource> source) : AudioSource(std::move(source)) {}
    std::shared_ptr<IAudioSource> AudioSource;
    std::string SoundId;
    AudioCategory Category = AudioCategory::Sound;
    float Volume = 1;

private:
    friend class BaseMixerController;
    // Raised on every take from and return to the pool, so a watch or ramp of an
    // earlier play never acts on the source's next use.
    std::uint64_t _generation = 0;
    bool _isFree = false;
};
using SourcePtr = std::shared_ptr<ExtendedAudioSource>;

class BaseMixerController : public Engine::Behaviour {
public:
    explicit BaseMixerController(std::shared_ptr<IAudioBackend> backend) : _backend(std::move(backend)) {}

    // Plays one clip; repeatTime 0 loops without end or callback, any other value plays once.
    SourcePtr Play(const std::string& soundId, const AudioClipModel& clip, bool muted, AudioCategory category,
                   float firstDelaySeconds, std::uint32_t repeatTime, std::function<void()> onFinished,
                   float fadeInSeconds);
    void StopLast(const std::string& soundId);
    void StopAll(const std::string& soundId);
    // Fades each sounding source of the id to silence, then releases it and calls `callback` for it.
    void StopAll(const std::string& soundId, float fadeSeconds, const std::function<void()>& callback);
    // Every id with a sounding source of the category, each stopped whole.
    void StopAll(AudioCategory category);
    [[nodiscard]] int GetPlayingSounds(const std::string& soundId) const;
    void SetMute(AudioCategory category, bool mute);
    // Ramps the volume over `duration` seconds of scaled time.
    void RampVolume(const SourcePtr& source, float from, float to, float duration, std::function<void()> callback);
    [[nodiscard]] std::size_t FreeCount() const { return _availableAudioSources.size(); }
    [[nodiscard]] std::size_t SourceCount() const { return _created; }
    [[nodiscard]] std::vector<SourcePtr> Playing(const std::string& soundId) const;

private:
    void Release(const SourcePtr& source);
    [[nodiscard]] bool IsCurrent(const SourcePtr& source, std::uint64_t generation) const;

    std::shared_ptr<IAudioBackend> _backend;
    std::vector<SourcePtr> _availableAudioSources;  // used as a stack
    std::map<std::string, std::vector<SourcePtr>> _playingSounds;
    std::size_t _created = 0;
};

}  // namespace Quillfern::SoundEngine
