#pragma once
// PlaybackController: the sound engine's static facade. Modules register
// settings sources (sound ids and playlists by priority), play sounds by id
// and add or remove named mute reasons; one mixer object, kept across scene
// loads, serves the sound and the music controller.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/services/key_text.h"
#include "sdk/services/sound/music_controller.h"

namespace Quillfern::SoundEngine {

class BaseSoundController {
public:
    BaseSoundController(std::shared_ptr<BaseMixerController> mixer, bool mute)
        : _mixer(std::move(mixer)), _mute(mute) {}
    void UpdateMute(bool mute) {
        _mute = mute;
        _mixer->SetMute(AudioCategory::Sound, mute);
    }
    [[nodiscard]] bool Mute() const { return _mute; }
    [[nodiscard]] BaseMixerController& Mixer() const { return *_mixer; }

private:
    std::shared_ptr<BaseMixerController> _mixer;
    bool _mute;
};

class PlaybackController {
public:
    // The backend the mixer's sources come from; the silent one unless set before first use.
    static void SetAudioBackend(std::shared_ptr<IAudioBackend> backend);
    // Drops the mixer, tables, sources and reasons (at quit; tests start afresh).
    static void Shutdown();

    static bool SoundMute();
    static bool MusicMute();
    static Core::Event<bool>& OnSoundMuteChanged();
    static Core::Event<bool>& OnMusicMuteChanged();

    static void AddSettings(const std::shared_ptr<ISoundEngineSettings>& soundEngineSettings);
    static void RemoveSettings(const std::shared_ptr<ISoundEngineSettings>& soundEngineSettings);
    static void AddSoundMuteReason(const std::string& reason);
    static void RemoveSoundMuteReason(const std::string& reason);
    static void AddMusicMuteReason(const std::string& reason);
    static void RemoveMusicMuteReason(const std::string& reason);

    static void PlaySound(const std::string& id, float firstPlayDelaySeconds = 0, std::uint32_t repeatTime = 1,
                          std::function<void()> onPlaySoundFinished = nullptr);
    template <typename Id>
    requires(!std::is_convertible_v<Id, std::string>) static void PlaySound(
        const Id& id, float firstPlayDelaySeconds = 0, std::uint32_t repeatTime = 1,
        std::function<void()> onPlaySoundFinished = nullptr) {
        PlaySound(Services::KeyText(id), firstPlayDelaySeconds, repeatTime, std::move(onPlaySoundFinished));
    }
    static void StopLastSound(const std::string& id);
    static void StopAllSounds(const std::string& id);
    static void StopAllSounds();
    static int GetPlayingSounds(const std::string& id);
    template <typename Id>
    requires(!std::is_convertible_v<Id, std::string>) static void StopLastSound(const Id& id) {
        StopLastSound(Services::KeyText(id));
    }
    template <typename Id>
    requires(!std::is_convertible_v<Id, std::string>) static int GetPlayingSounds(const Id& id) {
        return GetPlayingSounds(Services::KeyText(id));
    }

    static void PlayPlaylist(const std::string& id);
    static void StopCurrentMusicPlaylist();

    // The mixer and music controller (created on first use).
    static BaseMixerController& Mixer();
    static BaseMusicController& Music();
    [[nodiscard]] static const SoundModel* FindSound(const std::string& id);
};

}  // namespace Quillfern::SoundEngine
