#pragma once
// SubControllerSounds: each event's package sound settings in the sound
// engine, under ids marked with the event and the package part ("_7_1" for
// event 7's banner package), so that two events, or an event and the game,
// never share a sound id. The screens play the `Sounds` ids through it.
//
// The ids of a settings object carry the marker once: registering an object
// whose ids already end with its marker (the same asset added again after its
// removal) does not mark them a second time. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "sdk/events/core/common/sounds/common_event_sounds_controller.h"
#include "sdk/events/types/preparation/controller/event_preparation_settings.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/services/sound/sound_models.h"

namespace Quillfern::Event::Preparation {

using Sounds = Constants::Sounds;

// The package part a sound set came with (the package type number).
enum class SoundsPart : std::uint32_t { Banner = 1, Resources = 2 };

class SubControllerSounds {
public:
    // Keeps the settings asset (for the click-sound override).
    void Initialize(const EventPreparationSettings& settings) { _settings = settings; }

    // "_" + event id + "_" + part.
    [[nodiscard]] static std::string GetMarker(std::uint32_t eventId, SoundsPart part);

    // Replaces the settings stored for (event, part): the earlier ones leave the
    // sound engine, the new ones' ids get the marker and are registered.
    void AddSettings(std::uint32_t eventId, SoundsPart part,
                     const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings);
    void RemoveSettings(std::uint32_t eventId, SoundsPart part);

    [[nodiscard]] bool HasSound(std::uint32_t eventId, SoundsPart part, const std::string& id) const;
    // Plays `id` + marker once, at once, whether or not the sound exists.
    static void PlaySound(std::uint32_t eventId, SoundsPart part, const std::string& id);
    // The settings asset's override when it names one, else the banner
    // package's click of the event.
    void PlayClickSound(std::uint32_t eventId) const;
    static void StopAllSounds();

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    Events::Core::CommonEventSoundsControllerParted _engine;
    std::map<Key, std::shared_ptr<SoundEngine::ISoundEngineSettings>> _soundEngineSettings;
    EventPreparationSettings _settings;
};

}  // namespace Quillfern::Event::Preparation
