#pragma once
// The standard two-button popup's template built in code: a dimmed screen
// with a white card of title, body text and two buttons (the second in its
// own container), in the names the popup's view looks for; and the way a
// scene adds it to its window templates.

#include <memory>

#include "engine/core/game_object.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::UI::Templates {

// The popup template on the template shelf (kept alive by the returned view's object).
[[nodiscard]] std::shared_ptr<QuillPopupView> MakePopupTemplate();

// Adds the standard popup's template for phones and tablets to `settings`;
// returns the template, to be kept for as long as `settings` is used.
std::shared_ptr<Engine::GameObject> AddStandardPopupTemplate(UiSceneSettings& settings);

}  // namespace Quillfern::UI::Templates
