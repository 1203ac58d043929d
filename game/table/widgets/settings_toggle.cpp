/*
 * Implements a toggle driven by a button click, and a settings variant with a sliding thumb. A
 * click sets _isAnimation, flips the value through SetIsOn and then calls Animate, which clears
 * the flag when the move is over. Both classes share this path; the variant overrides OnSetIsOn
 * and Animate to supply its own look. Values set from code, outside an animation, are shown at
 * once.
 */
#include "game/table/widgets/settings_toggle.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Gui {

void ButtonAsToggleAnimated::Awake() {
    // A copy made from a template still points at the template's parts.
    Engine::RebindPart(*this, _button);
    Engine::RebindPart(*this, _checkMarkObject);
    if (!_button) _button = GetGameObject().GetComponent<Engine::UI::Button>().get();
    if (!_button) return;
    // Remembered apart from _button, so OnDestroy removes the listener from the button it was
    // added to even if _button has changed since.
    _listenedButton = _button;
    _clickToken =
        _button->onClick.Add(Engine::Guarded(Engine::Handle<ButtonAsToggleAnimated>(*this), [this] { OnClick(); }));
}

void ButtonAsToggleAnimated::OnDestroy() {
    if (_listenedButton && !_listenedButton->IsDestroyed()) _listenedButton->onClick.Remove(_clickToken);
    _listenedButton = nullptr;
}

void ButtonAsToggleAnimated::OnClick() {
    if (_isAnimation) return;
    // Must be set before SetIsOn, because SettingsToggle::OnSetIsOn reads it. Otherwise a thumb at
    // -20 would jump to 20 there, and Animate would then slide it back to -20.
    _isAnimation = true;
    SetIsOn(!_isOn);
    Animate();
}

// An unchanged value stops here. The overload with withNotify applies the value even if it is the
// same and does not raise _isOnChanged.
void ButtonAsToggleAnimated::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    OnSetIsOn(value, true);
    _isOnChanged.Raise(this, value);
}

void ButtonAsToggleAnimated::SetIsOn(bool value, bool withNotify) {
    _isOn = value;
    OnSetIsOn(value, withNotify);
}

bool ButtonAsToggleAnimated::Interactable() const {
    return _button && _button->Interactable();
}

void ButtonAsToggleAnimated::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void ButtonAsToggleAnimated::OnSetIsOn(bool value, bool /*withNotify*/) {
    if (_checkMarkObject) _checkMarkObject->SetActive(value);
}

void ButtonAsToggleAnimated::Animate() {
    _isAnimation = false;
}

}  // namespace Quillfern::Gui

namespace UI {

namespace Tweens = Engine::UI::Tweens;

// Raises _onSet even for an unchanged value, but not _isOnChanged.
void SettingsToggle::SetOnValue(bool state) {
    _isOn = state;
    OnSetIsOn(state, true);
}

void SettingsToggle::Awake() {
    Engine::RebindPart(*this, _thumb);
    ButtonAsToggleAnimated::Awake();
}

void SettingsToggle::OnDestroy() {
    _onSet.Clear();
    ButtonAsToggleAnimated::OnDestroy();
}

void SettingsToggle::OnSetIsOn(bool value, bool withNotify) {
    // Raised ahead of the animation check, so listeners hear of a click at once while the visuals
    // are left to Animate.
    if (withNotify) _onSet.Raise(value);
    if (_isAnimation) return;
    if (_thumb) {
        const auto position = _thumb->AnchoredPosition();
        // The thumb sits right (x > 0) while on and left while off.
        if ((position.x > 0) != value) _thumb->SetAnchoredPosition({-position.x, position.y});
    }
    // The mark object has full size while off and shrinks to nothing while on.
    const float mark = value ? 0.0f : 1.0f;
    if (_checkMarkObject) _checkMarkObject->GetTransform().SetLocalScale({mark, mark, mark});
}

void SettingsToggle::Animate() {
    // _isOn already holds the new value, as OnClick calls SetIsOn first.
    const float mark = _isOn ? 0.0f : 1.0f;
    if (_checkMarkObject)
        Tweens::Scale(_checkMarkObject->GetTransform(), Engine::Vector3{mark, mark, mark}, _animateTime)
            .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    // With no thumb to wait for, clicks are accepted again at once, even while the mark is still
    // scaling.
    if (!_thumb) {
        ButtonAsToggleAnimated::Animate();
        return;
    }
    // The target mirrors the x read now, which is right only for a thumb at rest; _isAnimation
    // blocks clicks until the slide completes. Unscaled time keeps the slide going while game time
    // is paused.
    Tweens::AnchorPosX(*_thumb, -_thumb->AnchoredPosition().x, _animateTime)
        .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
        .OnComplete(
            Engine::Guarded(Engine::Handle<SettingsToggle>(*this), [this] { ButtonAsToggleAnimated::Animate(); }));
}

}  // namespace UI
