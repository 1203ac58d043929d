#pragma once
// Two helpers for plain buttons of the UI layer: ThemedButton writes theme
// colours into a button's colour block (per button state, optionally keeping
// the block's alpha), and MultiGraphicsButton is a target graphic that passes
// a button's colour tint on to several graphics, and a flipped alpha to
// others (they show where the first ones hide).

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "sdk/services/themes/themed_component.h"

namespace Quillfern::UI::Elements {

enum class ButtonState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ThemeButtonProperty {
    ButtonState State = ButtonState::Normal;
    std::string Key;
    bool UseAlpha = true;
};

class ThemedButton : public Themes::ThemedComponent {
public:
    Engine::UI::Button* _button = nullptr;
    std::vector<ThemeButtonProperty> _properties;

    // Sets the block's colour of the property's state from the theme; a key
    // the theme lacks changes nothing. Throws std::out_of_range for a state
    // outside 0 to 4.
    virtual void ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, Engine::UI::ColorBlock& block);

protected:
    void OnApply() override;
};

class MultiGraphicsButton : public Engine::UI::EmptyGraphic {
public:
    std::vector<Engine::Handle<Engine::UI::Graphic>> _graphics;
    std::vector<Engine::Handle<Engine::UI::Graphic>> _flippedAlphaGraphics;

    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) override;
};

}  // namespace Quillfern::UI::Elements
