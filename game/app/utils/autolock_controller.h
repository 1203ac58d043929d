#pragma once
// AutolockController: applies the player's auto-lock switch to the screen's
// sleep time-out. On: the screen sleeps after the system's time-out; off
// (the default): it never sleeps while the app runs. It is the settings
// switches' auto-lock port.

#include "game/menus/settings/settings_switches.h"

namespace Harrowdeck::Core::Data {
class PlayerProfile;
}

namespace Harrowdeck::App {

class AutolockController final : public Menus::IScreenAutoLock {
public:
    // Keeps the profile and applies its stored switch.
    void Init(Core::Data::PlayerProfile& playerProfile);
    // Stores the switch in the settings record (saved with it later) and applies it.
    void SetAutolock(bool isOn) override;

private:
    static void Apply(bool isOn);
    Core::Data::PlayerProfile* _profile = nullptr;
};

}  // namespace Harrowdeck::App
