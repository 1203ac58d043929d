/*
 * Looks up the kit's button layouts and styles, and turns a style's theme keys into actual
 * colours. A style picks the key set for the state, asks the theme manager for each colour,
 * adjusts the alpha for the pressed look and keeps the result until another theme index is passed
 * in.
 */
#include "sdk/ui/kit/ui_kit_settings.h"

#include <algorithm>

#include "sdk/core/q_log.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/kit/quill_button_animations.h"

namespace Quillfern::UI::Elements {

Engine::Anim::CubicBezier Constants::DefaultCurve() {
    return AnimationUtils::DefaultCurve();
}

bool Logs::IsLog() {
    return Core::QLog::IsLog(Tag);
}

Engine::Color ThemeColor(const std::string& key) {
    Themes::Color c;
    Themes::ThemeManager::GetColorStatic(key, c);
    return {c.r, c.g, c.b, c.a};
}

const QuillButtonStyle::ButtonColorsData& QuillButtonStyle::GetButtonColorsData(QuillButtonState state) const {
    switch (state) {
        // With UseNormalColorsWithAlpha on, PressedColors is never read, so its keys may stay
        // empty.
        case QuillButtonState::Pressed:
            return UseNormalColorsWithAlpha ? NormalColors : PressedColors;
        case QuillButtonState::Disabled:
            return DisabledColors;
        // None also gets the normal colours.
        default:
            return NormalColors;
    }
}

const QuillButtonColors& QuillButtonStyle::GetButtonColors(QuillButtonState state, int actualTheme) {
    // The cache holds one theme at a time. Clearing it invalidates references returned earlier, so
    // a caller that keeps colours across a theme change must copy them.
    if (actualTheme != _cachedTheme) {
        _cachedTheme = actualTheme;
        _buttonColorsCached.clear();
    }
    if (auto it = _buttonColorsCached.find(state); it != _buttonColorsCached.end()) return it->second;
    const auto& keys = GetButtonColorsData(state);
    QuillButtonColors colors;
    colors.Background = ThemeColor(keys.BackgroundColorKey);
    colors.Text = ThemeColor(keys.TextColorKey);
    // A style without a shadow key keeps the default shadow colour, white at alpha 0, and skips
    // the lookup.
    const bool shadow = !keys.ShadowColorKey.empty();
    if (shadow) colors.Shadow = ThemeColor(keys.ShadowColorKey);
    if (state == QuillButtonState::Pressed && UseNormalColorsWithAlpha) {
        colors.Background.a = PressedColorsAlpha;
        colors.Text.a = PressedColorsAlpha;
        // Background and text take the pressed alpha outright, but the shadow is only ever
        // lowered: at 0.8, a shadow of 1 drops to 0.8 and one of 0.3 stays.
        if (shadow) colors.Shadow.a = std::min(colors.Shadow.a, PressedColorsAlpha);
    }
    // Stored after the alpha step, so later edits to the style's keys or alpha do not show for
    // this state until the theme index changes.
    return _buttonColorsCached[state] = colors;
}

std::shared_ptr<QuillButtonLayout> UiElementsControllerSettings::GetButtonLayouts(
    QuillButtonLayout::ButtonLayoutType type) const {
    // Empty entries in the list are skipped, and a caller must expect null when no layout matches.
    for (const auto& layout : ButtonLayouts)
        if (layout && layout->Layout == type) return layout;
    return nullptr;
}

std::shared_ptr<QuillButtonStyle> UiElementsControllerSettings::GetButtonStyle(
    QuillButtonStyle::ButtonStyle style) const {
    for (const auto& s : ButtonStyles)
        if (s && s->Style == style) return s;
    return nullptr;
}

UiElementsController::UiElementsController(std::shared_ptr<UiElementsControllerSettings> settings,
                                           std::shared_ptr<IQuillButtonAnimation> animation)
    : Settings(std::move(settings)), ButtonAnimation(std::move(animation)) {}

// One animation object can serve many buttons because it keeps only settings; the button is passed
// in with each call.
UiElementsController::UiElementsController(std::shared_ptr<UiElementsControllerSettings> settings)
    : UiElementsController(std::move(settings), std::make_shared<QuillButtonDefaultAnimation>()) {}

}  // namespace Quillfern::UI::Elements
