#pragma once
// The sound settings of events, registered with the game's sound engine
// (PlaybackController) under ids that carry the event (and part), so that
// the sounds of two events, or of an event and the game, never collide:
// AddSettings appends the marker ("_<event>" or "_<event>_<part>") to every
// sound id of the settings, in the settings object itself, and registers
// them. An event type plays an event sound under its own id plus the marker.
//
// Registering settings for an event that has some first unregisters the
// earlier ones, so that no settings stay in the engine that RemoveSettings
// can no longer reach, and the engine always sees the ids as they now are.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "sdk/services/sound/playback_controller.h"
#include "sdk/services/sound/sound_models.h"

namespace Quillfern::Events::Core {

template <typename Key>
class CommonEventSoundsControllerBase {
public:
    virtual ~CommonEventSoundsControllerBase() = default;

    std::string ClickId;

    void Initialize(std::string clickId) { ClickId = std::move(clickId); }

    // Plays the type's button click once, at once, without a finish callback.
    void SoundClick() const { SoundEngine::PlaybackController::PlaySound(ClickId, 0, 1, nullptr); }

protected:
    void Add(const Key& key, const std::string& marker,
             const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings) {
        if (!settings) return;
        if (const auto earlier = _settings.find(key); earlier != _settings.end()) {
            SoundEngine::PlaybackController::RemoveSettings(earlier->second);
        }
        _settings[key] = settings;
        if (auto* models = settings->EditableSoundsModels()) {
            for (auto& model : *models) model.Id += marker;
        }
        SoundEngine::PlaybackController::AddSettings(settings);
    }
    void Remove(const Key& key) {
        const auto found = _settings.find(key);
        if (found == _settings.end()) return;
        const auto settings = found->second;
        _settings.erase(found);
        SoundEngine::PlaybackController::RemoveSettings(settings);
    }

private:
    std::map<Key, std::shared_ptr<SoundEngine::ISoundEngineSettings>> _settings;
};

// One set of sounds per event.
class CommonEventSoundsControllerSimple : public CommonEventSoundsControllerBase<std::uint32_t> {
public:
    void AddSettings(std::uint32_t eventId, const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings) {
        Add(eventId, GetMarker(eventId), settings);
    }
    // Nothing when the event has no settings.
    void RemoveSettings(std::uint32_t eventId) { Remove(eventId); }
    // "_<event id>".
    [[nodiscard]] static std::string GetMarker(std::uint32_t eventId);
};

// One set of sounds per (event, part).
class CommonEventSoundsControllerParted
    : public CommonEventSoundsControllerBase<std::pair<std::uint32_t, std::uint32_t>> {
public:
    void AddSettings(std::uint32_t eventId, std::uint32_t part,
                     const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings) {
        Add({eventId, part}, GetMarker(eventId, part), settings);
    }
    void RemoveSettings(std::uint32_t eventId, std::uint32_t part) { Remove({eventId, part}); }
    // "_<event id>_<part>".
    [[nodiscard]] static std::string GetMarker(std::uint32_t eventId, std::uint32_t part);
};

}  // namespace Quillfern::Events::Core
