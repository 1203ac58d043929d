/*
 * Applies state and input to two small button components. Each rebinds its part pointers in Awake
 * and then works through them. The difficulty button also keeps the tokens of its click callbacks
 * so that Unsubscribe can remove them, while the coloured button repaints its graphics on pointer
 * down and up.
 */
#include "game/menus/settings/option_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus {

void DifficultyButtonView::Awake() {
    Engine::RebindPart(*this, _button);
    Engine::RebindPart(*this, _desc);
    Engine::RebindPart(*this, _buttonText);
    Engine::RebindPart(*this, _lockImage);
    // Tokens of a template's copy belong to the template's button.
    _tokens.clear();
}

void DifficultyButtonView::SetView(bool isActive, const std::string& activeDesc, const std::string& inactiveDesc) {
    if (_buttonText) _buttonText->SetColor(isActive ? _activeColorButtonText : _inactiveColorButtonText);
    if (_desc) {
        _desc->SetColor(isActive ? _activeColorDescText : _inactiveColorDescText);
        SetDescText(isActive, activeDesc, inactiveDesc);
    }
    // The lock is the inverse of the active state: it shows while the level is inactive.
    if (_lockImage) _lockImage->GetGameObject().SetActive(!isActive);
}

void DifficultyButtonView::SetDescText(bool isActive, const std::string& activeDesc, const std::string& inactiveDesc) {
    if (_desc) _desc->SetText(isActive ? activeDesc : inactiveDesc);
}

void DifficultyButtonView::SetButtonInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void DifficultyButtonView::Subscribe(std::function<void(Session::DifficultGame)> onClick) {
    if (!_button) return;
    // The difficulty is read at the click, not at subscription, so a later change of
    // _difficultGame reaches callbacks already added.
    _tokens.push_back(_button->onClick.Add([this, onClick = std::move(onClick)] { onClick(_difficultGame); }));
}

void DifficultyButtonView::Unsubscribe() {
    if (_button) {
        for (auto token : _tokens) _button->onClick.Remove(token);
    }
    _tokens.clear();
}

void ColoredButton::Awake() {
    Engine::RebindPart(*this, _button);
    // Taken by reference so that the rebinding writes back into the list.
    for (auto*& graphic : _graphics) Engine::RebindPart(*this, graphic);
    // The pointer handlers call through each entry without a check, so nulls are dropped here.
    std::erase(_graphics, nullptr);
}

void ColoredButton::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_button) return;
    for (auto* graphic : _graphics) graphic->SetColor(_button->Colors().pressedColor);
}

void ColoredButton::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_button) return;
    const auto normal = _button->Colors().normalColor;
    for (auto* graphic : _graphics) {
        graphic->SetColor(normal);
        graphic->CrossFadeAlpha(normal.a, 0, true);
    }
}

}  // namespace Harrowdeck::Menus
