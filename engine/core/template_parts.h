#pragma once
// Looks up a window template's parts by object name, anywhere below the
// window (the first match in depth-first order), and points a copied
// component's part fields at the parts of its own copy.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Engine {

[[nodiscard]] inline Transform* FindDescendant(const Transform& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        auto& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name) return &child;
        if (auto* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// The object of the part named `name`, or null.
[[nodiscard]] inline GameObject* FindPartObject(const Component& owner, std::string_view name) {
    auto* part = FindDescendant(owner.GetTransform(), name);
    return part ? &part->GetGameObject() : nullptr;
}

template <typename T>
[[nodiscard]] T* FindPart(const Component& owner, std::string_view name) {
    auto* part = FindDescendant(owner.GetTransform(), name);
    return part ? part->GetGameObject().template GetComponent<T>().get() : nullptr;
}

// Every part with this name (for repeated buttons such as the Done buttons).
template <typename T>
[[nodiscard]] std::vector<T*> FindParts(const Component& owner, std::string_view name) {
    std::vector<T*> parts;
    std::vector<const Transform*> open{&owner.GetTransform()};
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

}  // namespace Engine

namespace Engine {

// The topmost transform above `t` (itself when it has no parent).
[[nodiscard]] inline const Transform& TopOf(const Transform& t) {
    const Transform* at = &t;
    while (at->Parent()) at = at->Parent();
    return *at;
}

// A window made from a template copies the template's field values, so a
// part field of a component in the window still points into the template.
// Points it at the matching part of the window instead: the part at the
// same path below the window's copy of the template's root (a name with or
// without "(Clone)"). A field that points into the component's own
// hierarchy, or to an object outside any such template, is kept.
template <typename T>
void RebindPart(const Component& owner, T*& part) {
    if (!part) return;
    const Transform& partTop = TopOf(part->GetTransform());
    if (&partTop == &TopOf(owner.GetTransform())) return;
    // The names from below the template's root down to the part.
    std::vector<const std::string*> path;
    for (const Transform* at = &part->GetTransform(); at != &partTop; at = at->Parent())
        path.push_back(&at->GetGameObject().Name());
    const auto& rootName = partTop.GetGameObject().Name();
    const Transform* copy = &owner.GetTransform();
    while (copy && copy->GetGameObject().Name() != rootName && copy->GetGameObject().Name() != rootName + "(Clone)")
        copy = copy->Parent();
    if (!copy) return;
    for (auto it = path.rbegin(); it != path.rend() && copy; ++it) copy = copy->Find(**it);
    if (!copy) {
        part = nullptr;
        return;
    }
    if constexpr (std::is_base_of_v<Transform, T>) {
        part = const_cast<T*>(static_cast<const T*>(copy));
    } else {
        part = copy->GetGameObject().template GetComponent<T>().get();
    }
}

// The same for a part object.
inline void RebindPart(const Component& owner, GameObject*& part) {
    if (!part) return;
    Transform* t = &part->GetTransform();
    RebindPart(owner, t);
    part = t ? &t->GetGameObject() : nullptr;
}

// Where a part field of a component lies below the component's own object,
// taken in the copy constructor from the original, so that the copy can take
// the part at the same place below its own object. This works wherever the
// template sits (RebindPart needs the template to be a root of its own,
// which a template kept below a shelf object is not). A part that is not the
// original's object or below it is left as it is.
class RelativePart {
public:
    RelativePart() = default;
    template <typename T>
    RelativePart(const Component& original, const T* part) {
        if (!part) return;
        const Transform& root = original.GetTransform();
        std::vector<std::string> path;
        for (const Transform* at = &part->GetTransform(); at; at = at->Parent()) {
            if (at == &root) {
                _path.assign(path.rbegin(), path.rend());
                _below = true;
                return;
            }
            path.push_back(at->GetGameObject().Name());
        }
    }

    // Points `part` at the copy's part; nothing for a part that was not below the original.
    template <typename T>
    void Resolve(const Component& copy, T*& part) const {
        if (!_below) return;
        const Transform* at = &copy.GetTransform();
        for (const auto& name : _path) {
            at = at->Find(name);
            if (!at) {
                part = nullptr;
                return;
            }
        }
        if constexpr (std::is_base_of_v<Transform, T>) {
            part = const_cast<T*>(dynamic_cast<const T*>(at));
        } else {
            part = at->GetGameObject().template GetComponent<T>().get();
        }
    }

private:
    bool _below = false;
    std::vector<std::string> _path;
};

}  // namespace Engine
