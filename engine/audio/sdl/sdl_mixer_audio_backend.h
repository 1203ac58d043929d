#pragma once
// SdlMixerAudioBackend: IAudioBackend on SDL2_mixer channels.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace Engine {

class SdlMixerAudioBackend final : public IAudioBackend {
public:
    // Opens the audio device with `channels` mixing channels; null with
    // `error` set when SDL's audio cannot start.
    static std::unique_ptr<SdlMixerAudioBackend> Create(int channels, std::string& error);
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;
    ~SdlMixerAudioBackend() override;

    bool Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;
    void Advance(double) override {}

private:
    SdlMixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk;
    };
    std::map<std::pair<const AudioClip*, int>, Cached> _chunks;
    int _channels = 0;
};

}  // namespace Engine
