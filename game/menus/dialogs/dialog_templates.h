#pragma once
// The templates of the confirmation and notice dialogs, built in code for the
// app and its tests: a card over a shade with a title and one or two buttons,
// scaled up by its popup animation.

#include "engine/core/vector.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Harrowdeck::Menus {

// Adds the five dialogs to the phone and tablet lists, built at those windows roots' sizes.
void AddDialogTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet);

}  // namespace Harrowdeck::Menus
