/*
 * Colours a button from the event's theme whenever its selection state changes. Initialize
 * collects the colour sets found on the button's own object and applies the first one; from then
 * on the base button reports each transition, and ApplyState picks the matching set.
 */
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"

#include "engine/core/game_object.h"

namespace Quillfern::Event::Preparation {

void ButtonWithThemedSelectionStates::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                                 Events::Core::SubControllerThemes* themes) {
    if (_isInitialized) return;
    // Set before the end of this method, because ApplyState applies no colours while it is false.
    _isInitialized = true;
    for (const auto& set : GetGameObject().GetComponents<ThemedColorListForSelectionState>()) {
        set->Initialize(eventType, eventId, themes);
        _themedColorLists.push_back(set.get());
        if (set->GetSelectionState() == SelectionState::Normal) _normalStateThemedColorList = set.get();
    }
    ApplyState(Interactable() ? SelectionState::Normal : SelectionState::Disabled);
}

void ButtonWithThemedSelectionStates::DoStateTransition(SelectionState state, bool instant) {
    Engine::UI::Button::DoStateTransition(state, instant);
    // A repeated report of the current state is dropped, so it does not apply the same set again.
    if (state != _state) ApplyState(state);
}

void ButtonWithThemedSelectionStates::ApplyState(SelectionState state) {
    _state = state;
    if (!_isInitialized) return;
    for (auto* set : _themedColorLists) {
        if (set->GetSelectionState() == state) {
            set->Apply(ChangeStateWithAnimation);
            return;
        }
    }
    // With no Normal set either, the colours stay as they are.
    if (_normalStateThemedColorList != nullptr) _normalStateThemedColorList->Apply(ChangeStateWithAnimation);
}

}  // namespace Quillfern::Event::Preparation
