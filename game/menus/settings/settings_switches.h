#pragma once
// The settings switches shared by the settings screen, the gameplay window
// and the Me hub's settings panel: what each shows, what a flip does, the
// action it reports ("sound_effects_on" / "_off" and so on) and where it is
// stored (the player's settings record "player_settings").

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/menus/common/menu_services.h"
#include "game/menus/settings/settings_services.h"

namespace Harrowdeck::Scripts::GameView {
class AutoFoundationProvider;
}

namespace Harrowdeck::Menus {

enum class SettingsSwitch { Sound, Vibration, AutoLock, LeftHand, AutoFoundation, AnimatedScoring };
inline constexpr std::array<SettingsSwitch, 6> AllSettingsSwitches{
    SettingsSwitch::Sound,    SettingsSwitch::Vibration,      SettingsSwitch::AutoLock,
    SettingsSwitch::LeftHand, SettingsSwitch::AutoFoundation, SettingsSwitch::AnimatedScoring};

// The device side of two switches and the table's re-layout for the hand;
// each is optional (the composition binds what the device has).
class IVibration {
public:
    virtual ~IVibration() = default;
    [[nodiscard]] virtual bool IsSupported() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
};
class IScreenAutoLock {
public:
    virtual ~IScreenAutoLock() = default;
    // True lets the system put the screen to sleep.
    virtual void SetAutolock(bool enabled) = 0;
};
class ITableHandLayout {
public:
    virtual ~ITableHandLayout() = default;
    // Rebuilds the piles and card views for the stored hand.
    virtual void RebuildForHand() = 0;
};

class SettingsSwitches {
public:
    // The device and table services the window was handed (each may be absent).
    explicit SettingsSwitches(const SettingsServices& services);

    [[nodiscard]] bool State(SettingsSwitch which) const;
    // The player flipped a switch: sound, then the change, the store and the
    // report. Turning sound off plays the click first and switches off when
    // it has ended (`afterSound` runs then).
    void Flip(SettingsSwitch which, bool on, std::function<void()> afterSound = {});
    [[nodiscard]] bool VibrationSupported() const { return _vibration && _vibration->IsSupported(); }
    [[nodiscard]] static std::string Action(SettingsSwitch which, bool on);

private:
    void Apply(SettingsSwitch which, bool on, std::function<void()> afterSound);

    MenuServices _services;
    std::shared_ptr<IVibration> _vibration;
    std::shared_ptr<IScreenAutoLock> _autoLock;
    std::shared_ptr<ITableHandLayout> _hand;
    std::shared_ptr<Scripts::GameView::AutoFoundationProvider> _autoFoundation;
};

}  // namespace Harrowdeck::Menus
