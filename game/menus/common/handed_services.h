#pragma once
// Services handed down a tree of objects. Whoever makes a windows manager
// (a scene, from the bundle the composition root gave it) puts the bundle its
// windows take on the manager's object or a parent of it; each window and
// each of its parts reads the nearest one above it. Windows are made under
// their manager, so a copy of a template finds its manager's bundle; a part
// with none above it (a template on the shelf) gets an empty bundle and
// leaves the features out.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Harrowdeck::Menus {

template <typename Bundle>
class HandedServices : public Engine::Behaviour {
public:
    HandedServices() = default;
    HandedServices(const HandedServices& other) = default;
    std::shared_ptr<const Bundle> bundle;
    // The bundle the objects below take; null lets a holder further up answer.
    [[nodiscard]] virtual std::shared_ptr<const Bundle> Get() const { return bundle; }
};

// Puts `bundle` on `owner` for everything made under it.
template <typename Bundle>
void HandDown(Engine::GameObject& owner, std::shared_ptr<const Bundle> bundle) {
    auto holder = owner.GetComponent<HandedServices<Bundle>>();
    if (!holder) holder = owner.AddComponent<HandedServices<Bundle>>();
    holder->bundle = std::move(bundle);
}

// The bundle of the nearest holder at or above `part`'s object; an empty one when there is none.
template <typename Bundle>
[[nodiscard]] std::shared_ptr<const Bundle> HandedDown(const Engine::Component& part) {
    for (Engine::Transform* t = &part.GetTransform(); t; t = t->Parent())
        if (auto holder = t->GetGameObject().GetComponent<HandedServices<Bundle>>())
            if (auto bundle = holder->Get()) return bundle;
    static const auto none = std::make_shared<const Bundle>();
    return none;
}

}  // namespace Harrowdeck::Menus
