#pragma once
// How the kit's pressable buttons answer the UI layer's visual states: which
// press transition a state asks for. Pointer-down already animated the
// press, so an animated Pressed state asks for nothing; an animated Normal
// state only leaves the disabled look.

#include "engine/ui/selectable.h"

namespace Quillfern::UI {

enum class PressTarget { None, Normal, Pressed, Disabled };

[[nodiscard]] inline PressTarget PressTargetFor(Engine::UI::SelectionState state, bool instant, bool isDisabled) {
    using Engine::UI::SelectionState;
    switch (state) {
        case SelectionState::Normal:
            return instant || isDisabled ? PressTarget::Normal : PressTarget::None;
        case SelectionState::Highlighted:
            return PressTarget::Normal;
        case SelectionState::Pressed:
            return instant ? PressTarget::Pressed : PressTarget::None;
        case SelectionState::Disabled:
            return PressTarget::Disabled;
        case SelectionState::Selected:
            break;
    }
    return PressTarget::None;
}

}  // namespace Quillfern::UI
