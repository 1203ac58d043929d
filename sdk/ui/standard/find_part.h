#pragma once
// Template parts are found by name below a component's object: a copied
// template keeps no pointers into the original's tree, so each component
// looks its parts up again in its own copy.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::UI {

// The first descendant of `root` named `name`, depth first, or null.
inline Engine::Transform* FindDeep(const Engine::Transform& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        auto& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name) return &child;
        if (auto* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// The component T on the first descendant named `name`; "." names the
// owner's own object. Null when either is missing.
template <typename T>
T* FindPart(const Engine::Component& owner, const std::string& name) {
    auto* found = name == "." ? &owner.GetTransform() : FindDeep(owner.GetTransform(), name);
    return found ? found->GetGameObject().template GetComponent<T>().get() : nullptr;
}

inline Engine::UI::RectTransform* FindRect(const Engine::Component& owner, const std::string& name) {
    auto* found = name == "." ? &owner.GetTransform() : FindDeep(owner.GetTransform(), name);
    return dynamic_cast<Engine::UI::RectTransform*>(found);
}

inline Engine::GameObject* FindObject(const Engine::Component& owner, const std::string& name) {
    auto* found = FindDeep(owner.GetTransform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

}  // namespace Quillfern::UI

namespace Quillfern::UI {

// Gives each rect of `copy` the anchors, pivot, size delta and anchored
// position of the matching rect of `original`, parents first, so that the
// copy lays itself out in its new parent as the original did in its own.
inline void CopyPlacement(const Engine::Transform& original, Engine::Transform& copy) {
    auto* from = dynamic_cast<const Engine::UI::RectTransform*>(&original);
    auto* to = dynamic_cast<Engine::UI::RectTransform*>(&copy);
    if (from && to) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetPivot(from->Pivot());
        to->SetSizeDelta(from->SizeDelta());
        to->SetAnchoredPosition(from->AnchoredPosition());
    }
    const auto n = std::min(original.ChildCount(), copy.ChildCount());
    for (std::size_t i = 0; i < n; ++i) CopyPlacement(original.GetChild(i), copy.GetChild(i));
}

// An active copy of `original` under `parent`, placed as the original is.
inline std::shared_ptr<Engine::GameObject> Spawn(const Engine::GameObject& original, Engine::Transform* parent) {
    auto copy = Engine::Instantiate(original, parent);
    CopyPlacement(original.GetTransform(), copy->GetTransform());
    copy->SetActive(true);
    return copy;
}

}  // namespace Quillfern::UI
