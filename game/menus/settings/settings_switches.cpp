/*
 * Reads, changes and reports the settings switches, keeping the player's record and the running
 * services in step. Flip is the way in for a change: it lets Apply store the value and pass it to
 * the matching service, then reports the text built by Action. Sound takes its own path, because
 * the audio service, when there is one, holds its state and the click must be heard in both
 * directions. A null device or table service skips only its own step.
 */
#include "game/menus/settings/settings_switches.h"

#include <utility>

#include "engine/core/scene_manager.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/table/mover/animation_switches.h"

namespace Harrowdeck::Menus {

SettingsSwitches::SettingsSwitches(const SettingsServices& services)
    : _services(services.Menu),
      _vibration(services.Vibration),
      _autoLock(services.AutoLock),
      _hand(services.Hand),
      _autoFoundation(services.AutoFoundation) {}

std::string SettingsSwitches::Action(SettingsSwitch which, bool on) {
    const char* name = "";
    switch (which) {
        case SettingsSwitch::Sound:
            name = "sound_effects";
            break;
        case SettingsSwitch::Vibration:
            name = "vibration";
            break;
        case SettingsSwitch::AutoLock:
            name = "autolock";
            break;
        case SettingsSwitch::LeftHand:
            name = "lefthand";
            break;
        case SettingsSwitch::AutoFoundation:
            name = "autofoundation";
            break;
        case SettingsSwitch::AnimatedScoring:
            name = "animated_scoring";
            break;
    }
    // AutoLock with on false gives "autolock_off".
    return std::string(name) + (on ? "_on" : "_off");
}

bool SettingsSwitches::State(SettingsSwitch which) const {
    // Without a profile every switch shows off, Sound included, even when an audio service is
    // there.
    if (!_services.profile) return false;
    const auto& s = _services.profile->Settings;
    switch (which) {
        case SettingsSwitch::Sound:
            return _services.audio ? _services.audio->IsSoundsEnabled() : s.Sound();
        case SettingsSwitch::Vibration:
            return s.Vibration();
        case SettingsSwitch::AutoLock:
            return s.AutoLock();
        case SettingsSwitch::LeftHand:
            return s.LeftHand();
        case SettingsSwitch::AutoFoundation:
            return s.AutoFD();
        case SettingsSwitch::AnimatedScoring:
            return s.IsScoreVisualiser();
    }
    return false;
}

void SettingsSwitches::Flip(SettingsSwitch which, bool on, std::function<void()> afterSound) {
    // Sound is left out here because Apply plays its click itself, after enabling or before
    // disabling.
    if (which != SettingsSwitch::Sound) _services.Click();
    if (_services.profile) Apply(which, on, std::move(afterSound));
    _services.SettingsAction(Action(which, on));
}

void SettingsSwitches::Apply(SettingsSwitch which, bool on, std::function<void()> afterSound) {
    // Dereferences the profile unchecked, so callers must test it first, as Flip does. Only the
    // Sound case uses afterSound.
    auto& s = _services.profile->Settings;
    switch (which) {
        case SettingsSwitch::Sound:
            if (!_services.audio) {
                // No sound service: the switch still keeps the player's choice.
                s.SetSound(on);
                s.Save();
            }
            if (on) {
                // Enabled before the click, which would otherwise be silent.
                if (_services.audio) _services.audio->SetIsSoundsEnabled(true);
                _services.Click();
                if (afterSound) afterSound();
            } else {
                auto audio = _services.audio;
                // The callback owns the audio service and afterSound and does not capture this
                // object, so it can still run if the window and its switches are gone by the time
                // the click ends.
                _services.ClickThen([audio, afterSound = std::move(afterSound)] {
                    if (audio) audio->SetIsSoundsEnabled(false);
                    if (afterSound) afterSound();
                });
            }
            return;
        case SettingsSwitch::Vibration:
            s.SetVibration(on);
            s.Save();
            if (_vibration) _vibration->SetVibrationEnabled(on);
            break;
        case SettingsSwitch::AutoLock:
            s.SetAutoLock(on);
            s.Save();
            if (_autoLock) _autoLock->SetAutolock(on);
            break;
        case SettingsSwitch::LeftHand:
            s.SetLeftHand(on);
            s.Save();
            // Comes after the store because the rebuild lays the table out for the stored hand. In
            // other scenes only the record changes.
            if (_hand && Engine::SceneManager::GetActiveScene().name == "GameScene") _hand->RebuildForHand();
            break;
        case SettingsSwitch::AutoFoundation:
            s.SetAutoFD(on);
            s.Save();
            if (_autoFoundation) _autoFoundation->IsAutoFdOnSettings = on;
            break;
        case SettingsSwitch::AnimatedScoring:
            s.SetIsScoreVisualiser(on);
            s.Save();
            break;
    }
}

}  // namespace Harrowdeck::Menus
