#pragma once
// Looks up a window template's parts by object name, anywhere below the
// window (the first match in depth-first order).

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Harrowdeck::Menus {

[[nodiscard]] inline Engine::Transform* FindDescendant(const Engine::Transform& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        auto& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name) return &child;
        if (auto* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

template <typename T>
[[nodiscard]] T* FindPart(const Engine::Component& owner, std::string_view name) {
    auto* part = FindDescendant(owner.GetTransform(), name);
    return part ? part->GetGameObject().template GetComponent<T>().get() : nullptr;
}

// Every part with this name (for repeated buttons such as the Done buttons).
template <typename T>
[[nodiscard]] std::vector<T*> FindParts(const Engine::Component& owner, std::string_view name) {
    std::vector<T*> parts;
    std::vector<const Engine::Transform*> open{&owner.GetTransform()};
    while (!open.empty()) {
        const auto* at = open.back();
        open.pop_back();
        for (std::size_t i = at->ChildCount(); i-- > 0;) open.push_back(&at->GetChild(i));
        if (at != &owner.GetTransform() && at->GetGameObject().Name() == name) {
            if (auto c = at->GetGameObject().template GetComponent<T>()) parts.push_back(c.get());
        }
    }
    return parts;
}

}  // namespace Harrowdeck::Menus

namespace Harrowdeck::Menus {

// True when `part` lies in `owner`'s object or below it.
[[nodiscard]] inline bool IsInside(const Engine::Component& owner, const Engine::Component& part) {
    for (const Engine::Transform* at = &part.GetTransform(); at; at = at->Parent()) {
        if (at == &owner.GetTransform()) return true;
    }
    return false;
}

// A window made from a template copies the template's fields, so a part
// field still points into the template. Points it at the part of the same
// name inside `owner` instead (null when there is none).
template <typename T>
void RebindPart(const Engine::Component& owner, T*& part) {
    if (!part || IsInside(owner, *part)) return;
    const auto& name = part->GetGameObject().Name();
    const auto& ownerName = owner.GetGameObject().Name();
    Engine::Transform* found = nullptr;
    if (ownerName == name || ownerName == name + "(Clone)") {
        found = &owner.GetTransform();
    } else {
        found = FindDescendant(owner.GetTransform(), name);
    }
    if constexpr (std::is_base_of_v<Engine::Transform, T>) {
        part = found ? static_cast<T*>(found) : nullptr;
    } else {
        part = found ? found->GetGameObject().template GetComponent<T>().get() : nullptr;
    }
}

}  // namespace Harrowdeck::Menus
