/*
 * Builds the game's sound when RootAudio is constructed and passes the game's sound calls on to
 * the sound engine's static PlaybackController. That controller is shared state, so the
 * constructor shuts it down first, then gives it the new backend and, if they loaded, the
 * settings. The facade and the serial adapter come last, because each is built on a part made
 * before it.
 */
#include "game/app/root/root_audio.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/time.h"
#include "sdk/services/sound/audio_backend.h"
#include "sdk/services/sound/playback_controller.h"
#include "sdk/services/sound/sound_settings_loader.h"

namespace Harrowdeck::App {

namespace Sound = Quillfern::SoundEngine;

void PlaybackControllerSound::PlaySound(const std::string& id, float firstPlayDelaySeconds, int repeatTime,
                                        std::function<void()> onPlaySoundFinished) {
    // A repeat count of zero or less is passed on as 1. Cast directly, -1 would become 4294967295.
    Sound::PlaybackController::PlaySound(id, firstPlayDelaySeconds,
                                         static_cast<std::uint32_t>(repeatTime > 0 ? repeatTime : 1),
                                         std::move(onPlaySoundFinished));
}

void PlaybackControllerSound::StopLastSound(const std::string& id) {
    Sound::PlaybackController::StopLastSound(id);
}

void PlaybackControllerSound::AddSoundMuteReason(const std::string& reason) {
    Sound::PlaybackController::AddSoundMuteReason(reason);
}

void PlaybackControllerSound::RemoveSoundMuteReason(const std::string& reason) {
    Sound::PlaybackController::RemoveSoundMuteReason(reason);
}

RootAudio::RootAudio(std::shared_ptr<Engine::AudioSystem> system, const std::filesystem::path& settingsFile,
                     const std::filesystem::path& soundsDir, Core::Data::PlayerSettingsWrapper& playerSettings)
    : System(system ? std::move(system)
                    : std::make_shared<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>())) {
    // The sound engine starts afresh on this system. Its sources outlive this
    // object (they are dropped at quit), so the backend keeps the system alive.
    Sound::PlaybackController::Shutdown();
    // The deleter holds its own reference to the system, so whoever keeps the backend also keeps
    // the system the backend refers to, even after System is gone.
    Backend = std::shared_ptr<Sound::EngineAudioBackend>(
        new Sound::EngineAudioBackend(*System),
        [system = System](Sound::EngineAudioBackend* backend) { delete backend; });
    Sound::PlaybackController::SetAudioBackend(Backend);
    Settings = Sound::SoundSettingsLoader::Load(settingsFile, Sound::SoundSettingsLoader::WavFolder(soundsDir), Missing,
                                                Error);
    // Null settings register nothing, yet the manager and adapter are still built.
    if (Settings) Sound::PlaybackController::AddSettings(Settings);
    Manager = std::make_shared<Core::Data::AudioManager>(playerSettings, Playback);
    Serial = std::make_shared<Core::Data::KlondikeSerialSoundAdapter>(
        *Manager, [] { return static_cast<float>(Engine::Time::TimeSinceLevelLoad()); });
}

RootAudio::~RootAudio() {
    // Serial was built on *Manager, so it goes first.
    Serial.reset();
    Manager.reset();
}

}  // namespace Harrowdeck::App
