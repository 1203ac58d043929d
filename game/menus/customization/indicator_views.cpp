/*
 * Turns an indicator state into one visible change per view, such as a colour, a font style or an
 * object's visibility. The single views ask Pick for their on or off value and leave the target
 * alone when it returns false, while the composite passes the state on. Views with a target part
 * rebind it in Awake, before SetState relies on it.
 */
#include "game/menus/customization/indicator_views.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"

namespace Harrowdeck::Menus {

namespace {
// The value for TurnOn or TurnOff; false for the states that change nothing.
template <typename T>
bool Pick(IndicatorState state, const T& on, const T& off, T& out) {
    if (state == IndicatorState::TurnOn) {
        out = on;
        return true;
    }
    if (state == IndicatorState::TurnOff) {
        out = off;
        return true;
    }
    // `out` is left untouched here, so callers must test the result before using it.
    return false;
}
}  // namespace

void ColorIndicatorView::Awake() {
    Engine::RebindPart(*this, _graphic);
}

void ColorIndicatorView::SetState(IndicatorState state) {
    Engine::Color color;
    if (_graphic && Pick(state, _onColor, _offColor, color)) _graphic->SetColor(color);
}

void ObjectVisibilityIndicator::SetState(IndicatorState state) {
    bool active = false;
    // The state arrives by a direct call, so TurnOn can show an object that TurnOff has hidden.
    if (Pick(state, true, false, active)) GetGameObject().SetActive(active);
}

void PressedButtonIndicatorView::Awake() {
    Engine::RebindPart(*this, _image);
    // Runs after the rebinding, so an image that was set wins over this one.
    if (!_image) _image = GetComponent<Engine::UI::Image>().get();
}

void PressedButtonIndicatorView::SetState(IndicatorState state) {
    Engine::Color color;
    if (_image && Pick(state, _enabledColor, _disabledColor, color)) _image->SetColor(color);
}

void TextFontIndicatorView::Awake() {
    Engine::RebindPart(*this, _text);
}

void TextFontIndicatorView::SetState(IndicatorState state) {
    Quillfern::Localization::ProjectFontStyle style{};
    if (_text && Pick(state, _onFont, _offFont, style)) _text->SetProjectFontStyle(style);
}

void TextMaxSizeIndicatorView::Awake() {
    Engine::RebindPart(*this, _text);
}

void TextMaxSizeIndicatorView::SetState(IndicatorState state) {
    float size = 0;
    if (!_text || !Pick(state, _onSize, _offSize, size)) return;
    // Changes a copy of the settings and writes it back whole, so everything but the maximum size
    // is kept.
    auto settings = _text->Settings();
    settings.maxSize = size;
    _text->SetSettings(settings);
}

void IndicatorViewComposite::Awake() {
    for (auto*& view : _indicators) Engine::RebindPart(*this, view);
    // Entries that are null after the rebinding are dropped, because SetState calls each view
    // without a test.
    std::erase(_indicators, nullptr);
}

void IndicatorViewComposite::SetState(IndicatorState state) {
    for (auto* view : _indicators) view->SetState(state);
}

}  // namespace Harrowdeck::Menus
