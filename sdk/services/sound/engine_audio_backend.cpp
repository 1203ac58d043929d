/*
 * Plays mixer sources as voices of the engine's audio system. A source stores its settings, and
 * PlayDelayed turns them into one voice whose clip comes from the backend's cache. Volume and mute
 * also reach a voice that has already started, while clip, loop and pitch wait for the next
 * PlayDelayed.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "sdk/services/sound/audio_backend.h"

namespace Quillfern::SoundEngine {
namespace {

class EngineAudioSource : public IAudioSource {
public:
    EngineAudioSource(Engine::AudioSystem& system, EngineAudioBackend& backend) : _system(system), _backend(backend) {}
    void SetClip(AudioClipPtr clip) override { _clip = std::move(clip); }
    [[nodiscard]] AudioClipPtr Clip() const override { return _clip; }
    void SetLoop(bool loop) override { _loop = loop; }
    void SetPitch(float pitch) override { _pitch = pitch; }
    void SetVolume(float volume) override {
        _volume = volume;
        if (_voice) _system.SetVolume(_voice, volume);
    }
    [[nodiscard]] float Volume() const override { return _volume; }
    void SetMute(bool mute) override {
        _mute = mute;
        if (_voice) _system.SetMute(_voice, mute);
    }
    [[nodiscard]] bool Mute() const override { return _mute; }
    void PlayDelayed(double delaySeconds) override {
        // Ends the earlier voice before _voice is overwritten; otherwise it would play on with no
        // handle left to stop it.
        Stop();
        if (!_clip) return;
        Engine::PlayOptions options;
        options.volume = _volume;
        options.pitch = _pitch;
        options.loop = _loop;
        options.delay = delaySeconds;
        _voice = _system.Play(_backend.Load(*_clip), options);
        // The options filled in above carry no mute, so it is set once the voice exists.
        if (_voice) _system.SetMute(_voice, _mute);
    }
    void Stop() override {
        if (_voice) _system.Stop(_voice);
        _voice = 0;
    }
    // A voice that ends by itself leaves its handle in _voice, so a non-zero handle alone does not
    // mean sound.
    [[nodiscard]] bool IsPlaying() const override { return _voice && _system.IsAlive(_voice); }

private:
    // Held by reference: the system and the backend must outlive the source.
    Engine::AudioSystem& _system;
    EngineAudioBackend& _backend;
    AudioClipPtr _clip;
    bool _loop = false, _mute = false;
    float _pitch = 1, _volume = 1;
    Engine::VoiceHandle _voice = 0;
};

}  // namespace

std::shared_ptr<IAudioSource> EngineAudioBackend::CreateSource() {
    return std::make_shared<EngineAudioSource>(_system, *this);
}

std::shared_ptr<const Engine::AudioClip> EngineAudioBackend::Load(const AudioClip& clip) {
    // Clips with the same path share one loaded clip, whatever their names.
    if (auto it = _clips.find(clip.Path); it != _clips.end()) return it->second;
    std::string error;
    std::shared_ptr<const Engine::AudioClip> loaded = Engine::AudioClip::LoadWav(clip.Path, error);
    _clips[clip.Path] = loaded;
    return loaded;
}

}  // namespace Quillfern::SoundEngine
