/*
 * Passes the events of a UI button or toggle on with the component itself as the sender,
 * subscribing in Awake and unsubscribing in OnDestroy.
 */
#include "game/tools/rules_editor/known_controls.h"

#include "engine/core/game_object.h"

namespace Harrowdeck::Tools {

Engine::UI::Button* KnownButton::Button() {
    if (!_button) _button = GetGameObject().GetComponent<Engine::UI::Button>().get();
    return _button;
}

void KnownButton::Awake() {
    if (auto* button = Button()) _token = button->onClick.Add([this] { OnClick.Raise(this); });
}

// The handler captures this, so it has to go before the component does; the cached pointer is
// used, without a new lookup.
void KnownButton::OnDestroy() {
    if (_button && _token) _button->onClick.Remove(_token);
}

Engine::UI::Toggle* KnownToggle::Toggle() {
    if (!_toggle) _toggle = GetGameObject().GetComponent<Engine::UI::Toggle>().get();
    return _toggle;
}

void KnownToggle::Awake() {
    if (auto* toggle = Toggle())
        _token = toggle->onValueChanged.Add([this](bool on) { OnValueChanged.Raise(this, on); });
}

void KnownToggle::OnDestroy() {
    if (_toggle && _token) _toggle->onValueChanged.Remove(_token);
}

}  // namespace Harrowdeck::Tools
