#pragma once
// ButtonWithThemedSelectionStates: a button whose visual states (normal,
// highlighted, pressed, selected, disabled) colour its graphics from the
// event's theme, one ThemedColorListForSelectionState per state on the same
// object. Initialize (effective once) binds the sets to the event and shows
// Normal, or Disabled when the button is not interactable. Every state
// change then applies the first set of that state, or the Normal set (the
// last one found) when the state has none; with ChangeStateWithAnimation the
// colours tween. A state recorded before Initialize is applied by it.

#include <cstdint>
#include <vector>

#include "engine/ui/controls.h"
#include "sdk/events/types/preparation/ui/button/themed_color_list_for_selection_state.h"

namespace Quillfern::Event::Preparation {

class ButtonWithThemedSelectionStates : public Engine::UI::Button {
public:
    bool ChangeStateWithAnimation = false;

    ButtonWithThemedSelectionStates() = default;
    // A copy keeps the template's values; it collects its own sets.
    ButtonWithThemedSelectionStates(const ButtonWithThemedSelectionStates& other)
        : Engine::UI::Button(other), ChangeStateWithAnimation(other.ChangeStateWithAnimation) {}
    ButtonWithThemedSelectionStates& operator=(const ButtonWithThemedSelectionStates&) = delete;

    void Initialize(std::uint32_t eventType, std::uint32_t eventId, Events::Core::SubControllerThemes* themes);
    [[nodiscard]] SelectionState AppliedState() const { return _state; }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void ApplyState(SelectionState state);

    SelectionState _state = SelectionState::Normal;
    std::vector<ThemedColorListForSelectionState*> _themedColorLists;
    ThemedColorListForSelectionState* _normalStateThemedColorList = nullptr;
    bool _isInitialized = false;
};

}  // namespace Quillfern::Event::Preparation
