#pragma once
// AudioSystem: the game's voices — sounds and music on a fixed number of
// channels with volume, pitch, loops, delayed starts, pause/resume, mute
// (keeps playing silently) and fades — over an IAudioBackend. Delays and fades
// run in Update, which the owner calls once a frame with the real time
// passed, so tests drive them with the frame pump. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace Engine {

enum class AudioCategory { Sound, Music };

struct PlayOptions {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double delay = 0;   // seconds before it starts
    double fadeIn = 0;  // seconds from silence to `volume`
    AudioCategory category = AudioCategory::Sound;
};

// 0 is no voice.
using VoiceHandle = std::uint32_t;

class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend, int channels = 32);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();
    // The system made last that still exists, or null.
    [[nodiscard]] static AudioSystem* Current();

    // Starts a voice; 0 when the clip is null, the pitch not positive or
    // every channel is busy.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options = {});
    // Stops now, or fades out over `fadeOut` seconds and then stops.
    void Stop(VoiceHandle voice, double fadeOut = 0);
    void StopAll();
    void Pause(VoiceHandle voice);
    void Resume(VoiceHandle voice);
    void PauseAll();
    void ResumeAll();
    void SetVolume(VoiceHandle voice, float volume);
    void FadeTo(VoiceHandle voice, float volume, double seconds);
    void SetMute(VoiceHandle voice, bool mute);
    void SetCategoryVolume(AudioCategory category, float volume);
    [[nodiscard]] float CategoryVolume(AudioCategory category) const;

    // Playing or waiting for its delayed start, and not paused.
    [[nodiscard]] bool IsPlaying(VoiceHandle voice) const;
    // The voice exists (playing, delayed or paused).
    [[nodiscard]] bool IsAlive(VoiceHandle voice) const;
    [[nodiscard]] float Volume(VoiceHandle voice) const;

    void Update(double realSeconds);
    // The real seconds after which an Update next has work that cannot wait for whatever
    // frame comes (a delayed voice's start; 0 while a voice fades; the backend's own
    // due time), or infinity.
    [[nodiscard]] double TimeUntilDue() const;
    [[nodiscard]] IAudioBackend& Backend() { return *_backend; }

private:
    struct Voice {
        VoiceHandle handle = 0;
        std::shared_ptr<const AudioClip> clip;
        PlayOptions options;
        double delayLeft = 0;
        bool started = false;
        bool paused = false;
        bool muted = false;
        float volume = 1;  // current, before category and mute
        float fadeFrom = 0;
        float fadeTo = 0;
        double fadeTime = 0;
        double fadeLeft = 0;
        bool stopAfterFade = false;
    };
    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    void Apply(int channel, const Voice& v);
    void Release(int channel);

    std::unique_ptr<IAudioBackend> _backend;
    std::vector<Voice> _channels;
    float _categoryVolume[2] = {1, 1};
    VoiceHandle _lastHandle = 0;
    AudioSystem* _previous = nullptr;
};

}  // namespace Engine
