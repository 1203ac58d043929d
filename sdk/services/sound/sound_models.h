#pragma once
// The editor data of the sound engine: clips with pitch range and volume,
// sounds by id, music playlists, and the settings sources that carry them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/sound/audio_backend.h"

namespace Quillfern::SoundEngine {

enum class AudioCategory : std::uint8_t { Sound = 0, Music = 1 };

struct AudioClipModel {
    AudioClipModel() = default;
    AudioClipModel(AudioClipPtr clip, float minPitch = 1, float maxPitch = 1, float volumeFactor = 1)
        : AudioClip(std::move(clip)), MinPitch(minPitch), MaxPitch(maxPitch), VolumeFactor(volumeFactor) {}
    AudioClipPtr AudioClip;
    float MinPitch = 1;
    float MaxPitch = 1;
    float VolumeFactor = 1;
    // MinPitch, or uniform in [MinPitch, MaxPitch] when MinPitch < MaxPitch.
    [[nodiscard]] float GetRandomPitchBetweenMinAndMax() const;
};

struct SoundModel {
    std::string Id;
    float MaxCountSameTime = 0;  // 0: no limit
    std::vector<AudioClipModel> AudioClipModels;
};

struct MusicPlaylist {
    std::string Id;
    bool ShuffleClips = false;
    bool SavePositionBetweenReloads = false;  // read by nothing
    std::vector<AudioClipModel> AudioClipModels;
};

class ISoundEngineSettings {
public:
    virtual ~ISoundEngineSettings() = default;
    [[nodiscard]] virtual const std::vector<SoundModel>& SoundsModels() const = 0;
    [[nodiscard]] virtual const std::vector<MusicPlaylist>& Playlists() const = 0;
    [[nodiscard]] virtual std::uint8_t Priority() const = 0;
    // The sound models to change in place (the live events mark their ids
    // with the event before registering them); null when they are fixed.
    virtual std::vector<SoundModel>* EditableSoundsModels() { return nullptr; }
};

class SoundEngineSettingsDynamic : public ISoundEngineSettings {
public:
    SoundEngineSettingsDynamic(std::vector<SoundModel> soundModels, std::vector<MusicPlaylist> playlists,
                               std::uint8_t priority)
        : _soundModels(std::move(soundModels)), _playlists(std::move(playlists)), _priority(priority) {}
    [[nodiscard]] const std::vector<SoundModel>& SoundsModels() const override { return _soundModels; }
    [[nodiscard]] const std::vector<MusicPlaylist>& Playlists() const override { return _playlists; }
    [[nodiscard]] std::uint8_t Priority() const override { return _priority; }
    std::vector<SoundModel>* EditableSoundsModels() override { return &_soundModels; }

protected:
    std::vector<SoundModel> _soundModels;
    std::vector<MusicPlaylist> _playlists;
    std::uint8_t _priority;
};

// The settings asset form (priority 127 unless the asset says otherwise).
class SoundEngineSettingsScriptable : public SoundEngineSettingsDynamic {
public:
    SoundEngineSettingsScriptable() : SoundEngineSettingsDynamic({}, {}, 127) {}
    SoundEngineSettingsScriptable(std::vector<SoundModel> soundModels, std::vector<MusicPlaylist> playlists,
                                  std::uint8_t priority = 127)
        : SoundEngineSettingsDynamic(std::move(soundModels), std::move(playlists), priority) {}
};

}  // namespace Quillfern::SoundEngine
