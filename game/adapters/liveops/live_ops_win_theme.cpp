/*
 * Fetches theme colours from the live-ops controller's static getters and converts them to engine
 * colours.
 */
#include "game/adapters/liveops/live_ops_win_theme.h"

#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/services/themes/theme_values.h"
#include "sdk/ui/kit/themed_ui_targets.h"

namespace Harrowdeck::Adapters::LiveOps {

using Quillfern::UI::Elements::ToEngineColor;

bool LiveOpsWinTheme::TryGetEventGradientColor(Engine::Color& top, Engine::Color& bottom) const {
    Quillfern::Themes::Color themeTop, themeBottom;
    // The theme colours land in locals first, so on false the caller's top and bottom keep the
    // values they had.
    if (!::LiveOps::LiveOpsController::TryGetEventGradientColor(themeTop, themeBottom)) return false;
    top = ToEngineColor(themeTop);
    bottom = ToEngineColor(themeBottom);
    return true;
}

bool LiveOpsWinTheme::TryGetWinScreenShadowColor(Engine::Color& shadow) const {
    Quillfern::Themes::Color color;
    // Here too, shadow is written after the getter has succeeded.
    if (!::LiveOps::LiveOpsController::TryGetWinScreenShadowColor(color)) return false;
    shadow = ToEngineColor(color);
    return true;
}

}  // namespace Harrowdeck::Adapters::LiveOps
