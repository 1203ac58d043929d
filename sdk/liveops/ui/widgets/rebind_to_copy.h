#pragma once
// RebindToCopy: points a copied component's part field at the matching part
// of its own copy. The part is found by its path below the template object
// that the owner was copied from (the part's ancestor named as the owner's
// object, with or without "(Clone)"), so it works for templates that wait
// under a shelf object as well as for top-level ones. A field that already
// points into the owner's tree is kept; one whose part the copy lacks
// becomes null.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"

namespace LiveOps {

namespace Internal {
inline std::string_view WithoutClone(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    if (name.size() >= clone.size() && name.substr(name.size() - clone.size()) == clone)
        name.remove_suffix(clone.size());
    return name;
}
}  // namespace Internal

template <typename T>
void RebindToCopy(const Engine::Component& owner, T*& part) {
    if (!part) return;
    const Engine::Transform* ownerTransform = &owner.GetTransform();
    const Engine::Transform* partTransform;
    if constexpr (std::is_base_of_v<Engine::Transform, T>)
        partTransform = part;
    else if constexpr (std::is_same_v<Engine::GameObject, T>)
        partTransform = &part->GetTransform();
    else
        partTransform = &part->GetTransform();
    if (&Engine::TopOf(*partTransform) == &Engine::TopOf(*ownerTransform)) return;
    const auto ownerName = Internal::WithoutClone(ownerTransform->GetGameObject().Name());
    std::vector<const std::string*> path;
    const Engine::Transform* at = partTransform;
    while (at && Internal::WithoutClone(at->GetGameObject().Name()) != ownerName) {
        path.push_back(&at->GetGameObject().Name());
        at = at->Parent();
    }
    if (!at) return;  // not from the owner's template
    const Engine::Transform* copy = ownerTransform;
    for (auto it = path.rbegin(); it != path.rend() && copy; ++it) copy = copy->Find(**it);
    if (!copy) {
        part = nullptr;
        return;
    }
    if constexpr (std::is_base_of_v<Engine::Transform, T>)
        part = const_cast<T*>(static_cast<const T*>(copy));
    else if constexpr (std::is_same_v<Engine::GameObject, T>)
        part = const_cast<Engine::GameObject*>(&copy->GetGameObject());
    else
        part = copy->GetGameObject().template GetComponent<T>().get();
}

}  // namespace LiveOps
