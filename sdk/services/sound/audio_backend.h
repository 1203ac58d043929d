#pragma once
// What the mixer plays through: clips and audio sources made by a backend.
// The silent backend keeps every source's state (clip, loop, pitch, volume,
// mute, playing) on the engine's unscaled clock without a device, for tests
// and headless runs; the engine's audio device plugs in the same way.

#include <map>
#include <memory>
#include <string>

namespace Quillfern::SoundEngine {

struct AudioClip {
    std::string Name;
    double LengthSeconds = 0;
    std::string Path;  // the sound file, when the clip is one
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    virtual void SetClip(AudioClipPtr clip) = 0;
    [[nodiscard]] virtual AudioClipPtr Clip() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetVolume(float volume) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void SetMute(bool mute) = 0;
    [[nodiscard]] virtual bool Mute() const = 0;
    // Starts after `delaySeconds` of real time; playing from this call on.
    virtual void PlayDelayed(double delaySeconds) = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::shared_ptr<IAudioSource> CreateSource() = 0;
};

class SilentAudioSource : public IAudioSource {
public:
    void SetClip(AudioClipPtr clip) override { _clip = std::move(clip); }
    [[nodiscard]] AudioClipPtr Clip() const override { return _clip; }
    void SetLoop(bool loop) override { _loop = loop; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetPitch(float pitch) override { _pitch = pitch; }
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetVolume(float volume) override { _volume = volume; }
    [[nodiscard]] float Volume() const override { return _volume; }
    void SetMute(bool mute) override { _mute = mute; }
    [[nodiscard]] bool Mute() const override { return _mute; }
    void PlayDelayed(double delaySeconds) override;
    void Stop() override { _playing = false; }
    // A clip ends after its length divided by the pitch, counted from its start.
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] double StartTime() const { return _startAt; }

private:
    AudioClipPtr _clip;
    bool _loop = false;
    float _pitch = 1;
    float _volume = 1;
    bool _mute = false;
    bool _playing = false;
    double _startAt = 0;
};

class SilentAudioBackend : public IAudioBackend {
public:
    std::shared_ptr<IAudioSource> CreateSource() override { return std::make_shared<SilentAudioSource>(); }
};

}  // namespace Quillfern::SoundEngine

namespace Engine {
class AudioSystem;
class AudioClip;
}  // namespace Engine

namespace Quillfern::SoundEngine {

// Sources on the engine's audio system (SDL2_mixer or its silent backend); clips load from their files once.
class EngineAudioBackend : public IAudioBackend {
public:
    explicit EngineAudioBackend(Engine::AudioSystem& system) : _system(system) {}
    std::shared_ptr<IAudioSource> CreateSource() override;
    std::shared_ptr<const Engine::AudioClip> Load(const AudioClip& clip);

private:
    Engine::AudioSystem& _system;
    std::map<std::string, std::shared_ptr<const Engine::AudioClip>> _clips;
};

}  // namespace Quillfern::SoundEngine
