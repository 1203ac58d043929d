#pragma once
// The trophy room's templates, used by the app and its tests: the
// full-size window content (header with back and done buttons, segmented
// control, separator, paged tabs viewer, toast) and the awards screen that
// holds it. Texts are read from the language files when a template is built.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::Awards::ScreenTemplates {

constexpr float HeaderHeight = 56;
// The theme sprite of the toast's icon.
inline constexpr const char* ToastIconSpriteKey = "awards_toast_icon";

std::shared_ptr<Engine::GameObject> AwardsWindowContent(const Localization::LocalizationControllerBase& texts);
// The inset content of tablets (no header: its host gives the title).
std::shared_ptr<Engine::GameObject> AwardsWindowContentInnerTablet(
    const Localization::LocalizationControllerBase& texts);
// An object holding an AwardsScreenVc, with its content as "Content".
std::shared_ptr<Engine::GameObject> AwardsScreen(const Localization::LocalizationControllerBase& texts);

// Adds the awards screen's template to both device lists of `settings` and
// gives back the template object, which the caller keeps while the settings
// are in use.
std::shared_ptr<Engine::GameObject> AddAwardsScreen(Quillfern::UI::UiSceneSettings& settings,
                                                    const Localization::LocalizationControllerBase& texts);

}  // namespace Quillfern::Awards::ScreenTemplates
