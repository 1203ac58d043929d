#pragma once
// Short vibrations for the main table events while the player has vibration
// switched on and no auto-solve runs, played through the device utilities;
// also the settings switches' vibration port. A device without a vibrator
// shows the switch off.

#include <cstdint>
#include <memory>

#include "game/menus/settings/settings_switches.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Core::Data {
class PlayerProfile;
}

namespace Harrowdeck::App {

class HarrowdeckQuillUtilsAndroid;

enum class HapticKind { Success, Failure, MediumImpact };

class HapticsController final : public Menus::IVibration {
public:
    static constexpr HapticKind TableauHaptic = HapticKind::MediumImpact;
    static constexpr HapticKind WasteTurnHaptic = HapticKind::MediumImpact;

    HapticsController(Core::Data::PlayerProfile& profile, std::shared_ptr<HarrowdeckQuillUtilsAndroid> utils);
    ~HapticsController() override;
    HapticsController(const HapticsController&) = delete;
    HapticsController& operator=(const HapticsController&) = delete;

    [[nodiscard]] bool VibrationEnabled() const;
    // Stores the switch and saves the settings record.
    void SetVibrationEnabled(bool enabled) override;
    [[nodiscard]] bool IsSupported() const override;

    // Follows the new game's auto-solve notice (true: started, false: stopped).
    void OnGameStart(Quillfern::Core::Event<bool>& autoSolveStarted);
    void OnMoveToFoundation() { Send(HapticKind::Success); }
    void OnDistributeFromWaste() { Send(HapticKind::Success); }
    void OnMoveToTableau() { Send(HapticKind::MediumImpact); }
    void OnWasteTurn() { Send(HapticKind::MediumImpact); }
    void OnMoveFailed() { Send(HapticKind::Failure); }
    // Stops following the game's auto-solve.
    void Dispose();

    // The platform's haptic feedback constant of each kind.
    static std::int32_t FeedbackConstant(HapticKind kind);

private:
    void Send(HapticKind kind);
    void OnAutoSolveStarted(bool started);

    Core::Data::PlayerProfile& _profile;
    std::shared_ptr<HarrowdeckQuillUtilsAndroid> _utils;
    bool _autoSolveRunning = false;
    Quillfern::Core::Subscription _autoSolve;
};

}  // namespace Harrowdeck::App
