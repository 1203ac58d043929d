#pragma once
// IAudioBackend: where voices sound. SdlMixerAudioBackend (engine/audio/sdl)
// plays them on SDL2_mixer channels; SilentAudioBackend only keeps time, for
// tests and machines without sound. AudioSystem drives either.

#include <limits>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace Engine {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts `clip` on voice `voice` (a small number chosen by AudioSystem).
    // False when it cannot play (no free channel, device gone).
    virtual bool Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                       bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // 0..1
    virtual void SetVolume(int voice, float volume) = 0;
    [[nodiscard]] virtual bool IsPlaying(int voice) const = 0;
    // Called once a frame with the real time passed.
    virtual void Advance(double seconds) = 0;
    // The real seconds after which an Advance next has work to do even with
    // nothing else changing, or infinity.
    [[nodiscard]] virtual double TimeUntilDue() const { return std::numeric_limits<double>::infinity(); }
};

// Keeps each voice's position in time: a voice that does not loop ends when
// its clip's length divided by its pitch has passed (unpaused).
class SilentAudioBackend final : public IAudioBackend {
public:
    bool Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;
    void Advance(double seconds) override;
    // The volume last set on a voice (for tests of fades).
    [[nodiscard]] float VolumeOf(int voice) const;

private:
    struct Voice {
        double remaining = 0;  // seconds of sound left
        float volume = 0;
        bool loop = false;
        bool paused = false;
        bool playing = false;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    std::vector<std::pair<int, Voice>> _voices;
};

}  // namespace Engine
