/*
 * Keeps event sound sets in two places: the parted engine controller, which registers them for
 * playing, and a local map by event id and part number, from which HasSound answers. Adding and
 * removing must change both, or HasSound would disagree with what can be played. GetMarker builds
 * the suffix for marking, lookup and playing alike, so its form can only change for all three at
 * once.
 */
#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"

#include <algorithm>

#include "sdk/services/sound/playback_controller.h"

namespace Quillfern::Event::Preparation {

namespace {
std::uint32_t Number(SoundsPart part) {
    return static_cast<std::uint32_t>(part);
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::string SubControllerSounds::GetMarker(std::uint32_t eventId, SoundsPart part) {
    return Events::Core::CommonEventSoundsControllerParted::GetMarker(eventId, Number(part));
}

void SubControllerSounds::AddSettings(std::uint32_t eventId, SoundsPart part,
                                      const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings) {
    // A null set changes nothing; one stored earlier stays registered.
    if (!settings) return;
    // The shared registration appends the marker to every id; ids that already
    // carry it lose it first, so each id is marked exactly once.
    const std::string marker = GetMarker(eventId, part);
    if (auto* models = settings->EditableSoundsModels()) {
        for (auto& model : *models) {
            // For event 7's banner part, "um_ev_preparation_click_7_1" is cut back to
            // "um_ev_preparation_click" here.
            if (EndsWith(model.Id, marker)) model.Id.resize(model.Id.size() - marker.size());
        }
    }
    _engine.AddSettings(eventId, Number(part), settings);
    _soundEngineSettings[{eventId, Number(part)}] = settings;
}

void SubControllerSounds::RemoveSettings(std::uint32_t eventId, SoundsPart part) {
    _soundEngineSettings.erase({eventId, Number(part)});
    _engine.RemoveSettings(eventId, Number(part));
}

bool SubControllerSounds::HasSound(std::uint32_t eventId, SoundsPart part, const std::string& id) const {
    const auto found = _soundEngineSettings.find({eventId, Number(part)});
    if (found == _soundEngineSettings.end()) return false;
    const std::string marked = id + GetMarker(eventId, part);
    const auto& models = found->second->SoundsModels();
    return std::any_of(models.begin(), models.end(), [&](const auto& model) { return model.Id == marked; });
}

void SubControllerSounds::PlaySound(std::uint32_t eventId, SoundsPart part, const std::string& id) {
    SoundEngine::PlaybackController::PlaySound(id + GetMarker(eventId, part), 0, 1, nullptr);
}

void SubControllerSounds::PlayClickSound(std::uint32_t eventId) const {
    // The flag alone is not enough: with an empty override id the banner click still plays. The
    // override is played without a marker, so it has to name a sound registered under its plain
    // id.
    if (_settings.IsOverrideClickSoundId && !_settings.OverrideClickSoundId.empty()) {
        SoundEngine::PlaybackController::PlaySound(_settings.OverrideClickSoundId, 0, 1, nullptr);
        return;
    }
    PlaySound(eventId, SoundsPart::Banner, Sounds::Click);
}

void SubControllerSounds::StopAllSounds() {
    SoundEngine::PlaybackController::StopAllSounds();
}

}  // namespace Quillfern::Event::Preparation
