/*
 * Lets three values of the automatic card move be changed while the program runs. Each parameter
 * view steps a number with two buttons, clamps it and raises an event, and the panel's listeners
 * write the new value into the shared settings.
 */
#include "game/tools/debug_panels/card_animation_debug_panel.h"

#include <algorithm>
#include <sstream>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::Tools {

// Listeners and button tokens are not copied; a copy subscribes to its buttons in its own Start.
CardAnimationDebugParameterView::CardAnimationDebugParameterView(const CardAnimationDebugParameterView& other)
    : Engine::Behaviour(other),
      valueText(other.valueText),
      upButton(other.upButton),
      downButton(other.downButton),
      _step(other._step),
      _min(other._min),
      _max(other._max),
      _current(other._current) {}

void CardAnimationDebugParameterView::SetCurrentValue(float value) {
    const float clamped = std::clamp(value, _min, _max);
    // A press at the limit changes nothing, so neither the text nor the listeners are touched.
    if (clamped == _current) return;
    _current = clamped;
    if (valueText) {
        std::ostringstream text;
        text << clamped;
        valueText->SetText(text.str());
    }
    OnValueChanged.Raise(clamped);
}

void CardAnimationDebugParameterView::Start() {
    if (upButton) _upToken = upButton->onClick.Add([this] { SetCurrentValue(_current + _step); });
    if (downButton) _downToken = downButton->onClick.Add([this] { SetCurrentValue(_current - _step); });
}

// A token is set only once Start has subscribed, so a view that never started removes nothing.
void CardAnimationDebugParameterView::OnDestroy() {
    if (upButton && _upToken) upButton->onClick.Remove(_upToken);
    if (downButton && _downToken) downButton->onClick.Remove(_downToken);
}

CardAnimationDebugPanel::CardAnimationDebugPanel(const CardAnimationDebugPanel& other)
    : Engine::Behaviour(other),
      moveSpeed(other.moveSpeed),
      minMoveTime(other.minMoveTime),
      maxMoveTime(other.maxMoveTime) {}

void CardAnimationDebugPanel::Start() {
    // Without a bound instance the panel keeps working on the settings it already has.
    if (auto bound = Quillfern::Core::ProjectContext::GetInstance<GameView::CardAnimationSettings>()) _settings = bound;
    auto settings = _settings;
    auto bind = [&settings](CardAnimationDebugParameterView* view, float GameView::CardAnimationDuration::*field) {
        if (!view) return;
        view->OnValueChanged.Add([settings, field](float value) { settings->AutoMove.*field = value; });
    };
    bind(moveSpeed, &GameView::CardAnimationDuration::AnimationSpeed);
    bind(minMoveTime, &GameView::CardAnimationDuration::MinAnimationDuration);
    bind(maxMoveTime, &GameView::CardAnimationDuration::MaxAnimationDuration);
    // Runs after binding, so a clamped value goes back to the settings: 12 with a maximum of 10
    // becomes 10.
    if (moveSpeed) moveSpeed->SetCurrentValue(settings->AutoMove.AnimationSpeed);
    if (minMoveTime) minMoveTime->SetCurrentValue(settings->AutoMove.MinAnimationDuration);
    if (maxMoveTime) maxMoveTime->SetCurrentValue(settings->AutoMove.MaxAnimationDuration);
}

}  // namespace Harrowdeck::Tools
