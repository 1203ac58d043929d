/*
 * Records where each pointer went down and compares that with where it is released, to decide
 * whether _button becomes usable again, while clicks go straight to _handledButton.
 */
#include "game/menus/layout/bottom_bar_handler.h"

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"

namespace Harrowdeck::Menus {

void BottomBarHandler::Awake() {
    Engine::RebindPart(*this, _handledButton);
    Engine::RebindPart(*this, _button);
}

void BottomBarHandler::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (_pointersData.contains(eventData.pointerId)) return;
    _pointersData.emplace(eventData.pointerId, eventData.position);
    if (_button) _button->SetInteractable(false);
}

void BottomBarHandler::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    const auto it = _pointersData.find(eventData.pointerId);
    if (it == _pointersData.end()) {
        if (_button) _button->SetInteractable(true);
        return;
    }
    // A move of (30, 40) is 50 long, so the button stays inert and the entry is kept. Later
    // releases of that pointer are still measured from the first press, because OnPointerDown
    // ignores a recorded pointer.
    if ((eventData.position - it->second).Magnitude() >= BottomBarHeight) return;
    if (_button) _button->SetInteractable(true);
    _pointersData.erase(it);
}

void BottomBarHandler::OnPointerClick(Engine::UI::PointerEventData&) {
    if (_handledButton) _handledButton->onClick.Raise();
}

}  // namespace Harrowdeck::Menus
