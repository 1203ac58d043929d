/*
 * Turns pointer, selection and enable events into one visual state and fades the target graphic to
 * that state's colour. The event handlers update three flags and call Refresh, which derives the
 * state anew and hands it to the virtual DoStateTransition, so the state itself is not stored
 * anywhere. Disabling the component clears the flags and puts the tint back to white.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    Refresh(false);
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) {
        // Clears the selection only when this very object holds it, so switching off one control
        // leaves the selection of another alone.
        if (auto* es = EventSystem::Current(); es && es->CurrentSelectedGameObject().get() == &GetGameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && (!GameObjectOrNull() || CanvasGroup::IsInteractable(GetGameObject()));
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority: a control both selected and hovered reports
    // Selected, not Highlighted. A press dragged off the control is no longer Pressed, but becomes
    // so again if the pointer returns before the release.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = _colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            c = _colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = _colors.disabledColor;
            break;
    }
    targetGraphic->CrossFadeColor(Scale(c, _colors.colorMultiplier), instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    Refresh(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) {
        if (auto* es = EventSystem::Current()) es->SetSelectedGameObject(&GetGameObject());
    }
    // Recorded even while not interactable, because CurrentSelectionState tests that first; a
    // control made interactable in mid-press then shows Pressed.
    _pointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    _pointerDown = false;
    Refresh(false);
}

void Selectable::OnSelect(PointerEventData&) {
    _hasSelection = true;
    Refresh(false);
}

void Selectable::OnDeselect(PointerEventData&) {
    _hasSelection = false;
    Refresh(false);
}

void Selectable::OnDisable() {
    _pointerInside = _pointerDown = _hasSelection = false;
    // Refresh skips a component that is not active and enabled, so the tint is reset here directly
    // and without a fade.
    if (transition == Transition::ColorTint && targetGraphic)
        targetGraphic->CrossFadeColor(Color::White(), 0, true, true);
}

}  // namespace Engine::UI
