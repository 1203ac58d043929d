/*
 * Pairs one rate dialog request with one callback: the callback is stored first, then run either
 * at once or from a window-closed subscription.
 */
#include "game/menus/win/win_screen_rate_us.h"

#include <utility>

#include "sdk/ui/windows/i_windows_manager.h"

namespace Harrowdeck::Menus {

std::string RatePlacementOf(Core::GameMode mode) {
    switch (mode) {
        case Core::GameMode::Tutorial:
            return {};
        case Core::GameMode::DailyChallenge:
            return "dc";
        case Core::GameMode::LiveOps:
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            return "liveops";
        default:
            return "core";
    }
}

void RateUsShowController::ShowRateUs(const std::string& placement, std::function<void()> onClosed) {
    _closed.Reset();
    _onClosed = std::move(onClosed);
    if (!_prompt || !_prompt->ShowRateDialog(placement) || !_windows) {
        InvokeClosed();
        return;
    }
    _closed = _windows->WindowClosed().Subscribe([this](auto*) { InvokeClosed(); });
}

void RateUsShowController::InvokeClosed() {
    _closed.Reset();
    // Both members are emptied before the call, so a callback that calls ShowRateUs again stores
    // its new callback and subscription without this call wiping them, and a second InvokeClosed
    // finds nothing to run.
    auto callback = std::move(_onClosed);
    _onClosed = nullptr;
    if (callback) callback();
}

void RateUsShowController::Dispose() {
    _closed.Reset();
    _onClosed = nullptr;
}

}  // namespace Harrowdeck::Menus
