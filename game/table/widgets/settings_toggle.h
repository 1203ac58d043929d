#pragma once
// On/off switches of the settings screens. ButtonAsToggleAnimated turns a
// button's clicks into an on/off state with a check mark; SettingsToggle
// draws it as a sliding thumb and a mark that shrinks away while on, and
// offers the screens a plain OnSet event. Clicks during a click's animation
// are ignored, so the state cannot run ahead of the thumb.

#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Gui {

class ButtonAsToggleAnimated : public Engine::Behaviour {
public:
    ButtonAsToggleAnimated() = default;
    // A copy (a window made from its template) takes the authored fields;
    // listeners and the listened button stay with the original.
    ButtonAsToggleAnimated(const ButtonAsToggleAnimated& other)
        : Engine::Behaviour(other),
          _isOn(other._isOn),
          _button(other._button),
          _checkMarkObject(other._checkMarkObject),
          _animateTime(other._animateTime) {}

    // Authored.
    bool _isOn = false;
    // The button whose click toggles; the one on the same object when unset.
    Engine::UI::Button* _button = nullptr;
    Engine::GameObject* _checkMarkObject = nullptr;
    float _animateTime = 0.3f;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    // Only for a new value: stores it, applies it with notify, then raises
    // IsOnChanged.
    void SetIsOn(bool value);
    // Stores and applies the value; no IsOnChanged, no animation.
    void SetIsOn(bool value, bool withNotify);
    [[nodiscard]] bool Interactable() const;
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsAnimating() const { return _isAnimation; }

    Core::Event<ButtonAsToggleAnimated*, bool>& IsOnChanged() { return _isOnChanged; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Applies a state to the visuals: the check mark shows while on.
    virtual void OnSetIsOn(bool value, bool withNotify);
    // Animates a click; the base toggle switches at once.
    virtual void Animate();
    void OnClick();

    bool _isAnimation = false;

private:
    Core::Event<ButtonAsToggleAnimated*, bool> _isOnChanged;
    Engine::UI::Button* _listenedButton = nullptr;
    std::uint64_t _clickToken = 0;
};

}  // namespace Quillfern::Gui

namespace UI {

class SettingsToggle : public Quillfern::Gui::ButtonAsToggleAnimated {
public:
    SettingsToggle() = default;
    SettingsToggle(const SettingsToggle& other) : ButtonAsToggleAnimated(other), _thumb(other._thumb) {}

    // Authored: anchored x > 0 on, < 0 off; the switch only mirrors it.
    Engine::UI::RectTransform* _thumb = nullptr;

    // Stores the state and applies it with notify.
    void SetOnValue(bool state);
    Quillfern::Core::Event<bool>& OnSet() { return _onSet; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSetIsOn(bool value, bool withNotify) override;
    void Animate() override;

private:
    Quillfern::Core::Event<bool> _onSet;
};

}  // namespace UI
