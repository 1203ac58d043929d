/*
 * Carries the stored auto-lock switch to the screen at Init and a later change to both; before
 * Init a change reaches only the screen, as there is no profile to store it in.
 */
#include "game/app/utils/autolock_controller.h"

#include "engine/platform/screen.h"
#include "game/save/player_profile.h"

namespace Harrowdeck::App {

void AutolockController::Init(Core::Data::PlayerProfile& playerProfile) {
    _profile = &playerProfile;
    Apply(_profile->Settings.AutoLock());
}

void AutolockController::SetAutolock(bool isOn) {
    if (_profile) _profile->Settings.SetAutoLock(isOn);
    Apply(isOn);
}

void AutolockController::Apply(bool isOn) {
    Engine::Screen::SetSleepTimeout(isOn ? Engine::Screen::SystemSetting : Engine::Screen::NeverSleep);
}

}  // namespace Harrowdeck::App
