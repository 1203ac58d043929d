/*
 * Carries theme colours into a button's colour block and spreads a button's tint over several
 * graphics. ThemedButton edits a copy of the block, one property after another, and hands it back
 * once; MultiGraphicsButton repeats each fade on its listed graphics.
 */
#include "sdk/ui/kit/themed_buttons.h"

#include <cmath>
#include <stdexcept>

#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::UI::Elements {

void ThemedButton::OnApply() {
    if (!_button || _button->IsDestroyed()) return;
    // Starting from the button's present block keeps the colours of states that no property names,
    // and the block's other settings.
    Engine::UI::ColorBlock block = _button->Colors();
    for (const auto& property : _properties) ApplyButtonPropertyToBlock(property, block);
    _button->SetColors(block);
}

void ThemedButton::ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, Engine::UI::ColorBlock& block) {
    Engine::Color* slot = nullptr;
    switch (property.State) {
        case ButtonState::Normal:
            slot = &block.normalColor;
            break;
        case ButtonState::Highlighted:
            slot = &block.highlightedColor;
            break;
        case ButtonState::Pressed:
            slot = &block.pressedColor;
            break;
        case ButtonState::Selected:
            slot = &block.selectedColor;
            break;
        case ButtonState::Disabled:
            slot = &block.disabledColor;
            break;
    }
    // A number cast to ButtonState that matches no case leaves slot null, and this throws before
    // the theme is asked.
    if (!slot) throw std::out_of_range("State");
    Themes::Color c;
    if (!Themes::ThemeManager::GetColorStatic(property.Key, c)) return;
    *slot = {c.r, c.g, c.b, property.UseAlpha ? c.a : slot->a};
}

void MultiGraphicsButton::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    EmptyGraphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    for (const auto& h : _graphics)
        if (auto g = h.Get()) g->CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    Engine::Color flipped = target;
    // Only the two ends are swapped: 0 becomes 1, and anything within 0.01 of 1 becomes 0. An
    // alpha between them, such as 0.5, passes unchanged, so both groups then fade alike.
    if (target.a == 0)
        flipped.a = 1;
    else if (std::fabs(target.a - 1) < 0.01f)
        flipped.a = 0;
    for (const auto& h : _flippedAlphaGraphics)
        if (auto g = h.Get()) g->CrossFadeColor(flipped, duration, ignoreTimeScale, useAlpha);
}

}  // namespace Quillfern::UI::Elements
