#pragma once
// Waiting, in an app test, for the quest's screen to stand on top of the
// framework's windows and take taps. The screen's first visit opens the
// event's tutorial over it a moment after it shows; the wait closes that
// popup as the player's Done would, and the screen takes taps again once the
// tutorial has gone.

#include "engine/core/frame_pump.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

// The quest's screen once it is shown, on top and subscribed, past its
// first-visit tutorial; null when it did not get there in `maxFrames`.
template <typename Windows>
[[nodiscard]] Quillfern::Events::Bramblerun::BramblerunEventScreenVc* QuestScreenPastItsTutorial(
    Engine::FramePump& pump, Windows windows, int maxFrames = 900) {
    using Quillfern::Events::Bramblerun::BramblerunEventScreenVc;
    BramblerunEventScreenVc* screen = nullptr;
    const auto ready = [&] {
        Quillfern::UI::WindowsManager* manager = windows();
        if (manager == nullptr) return false;
        if (dynamic_cast<Quillfern::Events::Core::CommonTutorialPopupVc*>(manager->GetTop()) != nullptr) {
            manager->template Close<Quillfern::Events::Core::CommonTutorialPopupVc>();
            return false;
        }
        screen = dynamic_cast<BramblerunEventScreenVc*>(manager->GetTop());
        return screen != nullptr && screen->IsShown() && screen->IsSubscribed() && !screen->IsWaitingForTutorial();
    };
    return pump.StepUntil(ready, maxFrames) ? screen : nullptr;
}

}  // namespace Harrowdeck::App::Testing
