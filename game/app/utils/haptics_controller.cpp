/*
 * Lets a table event vibrate only if the stored switch is on and no auto-solve runs, both checked
 * in Send at the moment of the event. OnGameStart subscribes to the new game's auto-solve notices,
 * which set the flag that Send reads. The subscription ends with a stop notice, the next game's
 * start, Dispose or the destructor.
 */
#include "game/app/utils/haptics_controller.h"

#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/save/player_profile.h"

namespace Harrowdeck::App {

HapticsController::HapticsController(Core::Data::PlayerProfile& profile,
                                     std::shared_ptr<HarrowdeckQuillUtilsAndroid> utils)
    : _profile(profile), _utils(std::move(utils)) {
    // Not saved: the stored choice comes back on a device that has a vibrator.
    if (!IsSupported()) _profile.Settings.SetVibration(false);
}

HapticsController::~HapticsController() {
    Dispose();
}

bool HapticsController::VibrationEnabled() const {
    return _profile.Settings.Vibration();
}

void HapticsController::SetVibrationEnabled(bool enabled) {
    _profile.Settings.SetVibration(enabled);
    _profile.Settings.Save();
}

bool HapticsController::IsSupported() const {
    return _utils && _utils->HasVibrator();
}

void HapticsController::OnGameStart(Quillfern::Core::Event<bool>& autoSolveStarted) {
    Dispose();
    // The last game may have ended in the middle of an auto-solve; a flag left true would mute the
    // new game.
    _autoSolveRunning = false;
    _autoSolve = autoSolveStarted.Subscribe([this](bool started) { OnAutoSolveStarted(started); });
}

void HapticsController::OnAutoSolveStarted(bool started) {
    _autoSolveRunning = started;
    if (!started) Dispose();
}

void HapticsController::Dispose() {
    _autoSolve.Reset();
}

std::int32_t HapticsController::FeedbackConstant(HapticKind kind) {
    // HapticFeedbackConstants: CONFIRM, REJECT, CONTEXT_CLICK.
    switch (kind) {
        case HapticKind::Success:
            return 16;
        case HapticKind::Failure:
            return 17;
        case HapticKind::MediumImpact:
            return 6;
    }
    // Reached only by a value outside the enum, which gets the medium impact's constant.
    return 6;
}

void HapticsController::Send(HapticKind kind) {
    // The pointer is checked besides the switch, because SetVibrationEnabled can turn the switch
    // on even without utilities.
    if (!VibrationEnabled() || _autoSolveRunning || !_utils) return;
    _utils->PerformHapticFeedback(FeedbackConstant(kind));
}

}  // namespace Harrowdeck::App
