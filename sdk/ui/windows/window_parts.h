#pragma once
// Helpers shared by the window base classes.

#include "engine/core/game_object.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

// The first component of the object that implements T (an interface).
template <typename T>
T* FindPart(const Engine::GameObject& object) {
    for (const auto& c : object.Components())
        if (auto* part = dynamic_cast<T*>(c.get())) return part;
    return nullptr;
}

// Destroys the object unless it is gone or already on its way out, so that
// a window and the manager may both ask for it.
inline void DestroyOnce(Engine::GameObject* object) {
    if (object && !object->IsDestroyPending()) Engine::Destroy(*object);
}

inline void ApplyMultiTouch(QuillUiMultiTouch policy) {
    if (policy == QuillUiMultiTouch::Disabled) MultiTouchSwitch::Enabled() = false;
    if (policy == QuillUiMultiTouch::Enabled) MultiTouchSwitch::Enabled() = true;
}

}  // namespace Quillfern::UI
