#pragma once
// The root's sound: the sound engine played through the engine's audio
// system (a device backend from the app, else a silent one that keeps time),
// the game's packaged sound settings with their synthesised clips, and the
// game's sound facade on the player's sound switch.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "game/save/services/audio_manager.h"
#include "sdk/services/sound/sound_models.h"

namespace Quillfern::SoundEngine {
class EngineAudioBackend;
}

namespace Harrowdeck::App {

// The game's sound facade's view of the sound engine's static playback.
class PlaybackControllerSound final : public Core::Data::ISoundPlayback {
public:
    void PlaySound(const std::string& id, float firstPlayDelaySeconds, int repeatTime,
                   std::function<void()> onPlaySoundFinished) override;
    void StopLastSound(const std::string& id) override;
    void AddSoundMuteReason(const std::string& reason) override;
    void RemoveSoundMuteReason(const std::string& reason) override;
};

struct RootAudio {
    // `system` null: a silent system of its own. The settings file's sounds
    // whose clips are missing from `soundsDir` are listed in `missing`; a
    // settings file that cannot be read leaves the game silent and sets `error`.
    RootAudio(std::shared_ptr<Engine::AudioSystem> system, const std::filesystem::path& settingsFile,
              const std::filesystem::path& soundsDir, Core::Data::PlayerSettingsWrapper& playerSettings);
    ~RootAudio();
    RootAudio(const RootAudio&) = delete;
    RootAudio& operator=(const RootAudio&) = delete;

    // Advances the audio system by one frame of real time.
    void Tick(float realSeconds) { System->Update(realSeconds); }

    std::shared_ptr<Engine::AudioSystem> System;
    std::shared_ptr<Quillfern::SoundEngine::EngineAudioBackend> Backend;
    std::shared_ptr<Quillfern::SoundEngine::SoundEngineSettingsScriptable> Settings;
    std::vector<std::string> Missing;
    std::string Error;
    PlaybackControllerSound Playback;
    std::shared_ptr<Core::Data::AudioManager> Manager;
    std::shared_ptr<Core::Data::KlondikeSerialSoundAdapter> Serial;
};

}  // namespace Harrowdeck::App
