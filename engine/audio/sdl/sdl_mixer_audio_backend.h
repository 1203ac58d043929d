#pragma once
// SdlMixerAudioBackend: IAudioBackend on SDL2_mixer channels.
//
// An open SDL audio device runs a thread that wakes for every buffer (about
// 43 times a second) and mixes, silence included. So once no channel has
// played or been paused for a while the device is closed (on a thread of its
// own: SDL's close waits for the device thread to drain two buffers, about
// 60 ms), and the next Start opens it again (well under a millisecond on the
// dummy driver) before its sound is mixed: no sound is cut and none loses its
// first samples. A Start within those 60 ms waits for the close to end. The
// converted sounds are kept over a rest.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace Engine {

class SdlMixerAudioBackend final : public IAudioBackend {
public:
    // How long the device stays open with nothing playing before it rests.
    static constexpr double DefaultRestAfterSilence = 2.0;

    // Opens the audio device with `channels` mixing channels; null with
    // `error` set when SDL's audio cannot start. The device rests after
    // `restAfterSilence` seconds with no channel playing or paused.
    static std::unique_ptr<SdlMixerAudioBackend> Create(int channels, std::string& error,
                                                        double restAfterSilence = DefaultRestAfterSilence);
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;
    ~SdlMixerAudioBackend() override;

    // Opens the resting device first; false also when it cannot be opened again.
    bool Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;
    // Rests the device once nothing has sounded for the rest delay.
    void Advance(double) override;
    // When an Advance next has a device to rest: at a sound's expected end, or
    // the rest delay after silence began; infinity while a loop or a paused
    // voice holds the device, or when it rests.
    [[nodiscard]] double TimeUntilDue() const override;

    // Whether the device is open (its thread mixing), for tests and tools.
    [[nodiscard]] bool DeviceOpen() const { return _state == State::Open; }

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Open, Closing, Closed };
    struct Voice {
        Clock::time_point endsAt{};  // when a sound that does not loop should be done
        bool loop = false;           // a loop or a paused voice holds the device open until it stops
        bool paused = false;
    };
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk;
    };
    struct Format {
        int frequency = 0;
        unsigned short format = 0;
        int channels = 0;
        bool operator==(const Format&) const = default;
    };

    explicit SdlMixerAudioBackend(double restAfterSilence) : _restAfterSilence(restAfterSilence) {}
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    [[nodiscard]] bool Open(std::string& error);
    // Waits for a rest begun on the closing thread to end; then the device is closed.
    void FinishClosing();
    void BeginRest();
    [[nodiscard]] bool AnyBusy() const;
    [[nodiscard]] Clock::duration Length(const Mix_Chunk& chunk) const;
    void FreeChunks();

    std::map<std::pair<const AudioClip*, int>, Cached> _chunks;
    std::vector<Voice> _voices;
    std::thread _closing;
    Format _format;
    State _state = State::Closed;
    double _restAfterSilence;
    // When silence was first seen with the device open (time_point{} while sound plays).
    Clock::time_point _silentSince{};
    int _channels = 0;
};

}  // namespace Engine
