#pragma once
// Delivering events to handler components.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"

namespace Engine::UI::ExecuteEvents {

// Calls `fn` on every enabled handler T on `target`; false when it has none.
template <typename T, typename F>
bool Execute(GameObject* target, F fn) {
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return false;
    bool any = false;
    for (const auto& c : target->GetComponents<T>()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->IsActiveAndEnabled()) continue;
        any = true;
        fn(*c);
        if (target->IsDestroyed()) break;
    }
    return any;
}

template <typename T>
[[nodiscard]] bool CanHandle(const GameObject& object) {
    for (const auto& c : object.GetComponents<T>()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || b->IsActiveAndEnabled()) return true;
    }
    return false;
}

// `root` or its nearest parent that handles T, or null.
template <typename T>
[[nodiscard]] GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* o = root; o;) {
        if (CanHandle<T>(*o)) return o;
        Transform* p = o->GetTransform().Parent();
        o = p ? &p->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Executes on the first object up from `root` that handles T; returns it.
template <typename T, typename F>
GameObject* ExecuteHierarchy(GameObject* root, F fn) {
    GameObject* handler = GetEventHandler<T>(root);
    if (handler) Execute<T>(handler, fn);
    return handler;
}

}  // namespace Engine::UI::ExecuteEvents
