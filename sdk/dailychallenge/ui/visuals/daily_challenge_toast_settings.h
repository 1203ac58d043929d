#pragma once
// The daily screens' toast: its texts and close action with the seven
// colours of the module's toast theme keys.

#include <functional>
#include <string>

#include "sdk/ui/standard/toast_controller.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::DailyChallenge {

// A new toast under `parent` at `y` below its top. Its parts are laid out
// for the parent's width: a rectangle moved to a parent of another size
// keeps its children where they were, so the toast takes its final width
// before it moves.
UI::ToastController* MakeDailyChallengeToast(Engine::UI::RectTransform& parent, float y);

[[nodiscard]] UI::ToastControllerSettings DailyChallengeToastSettings(std::string title, std::string description,
                                                                      std::function<void()> onClick);

}  // namespace Quillfern::DailyChallenge
