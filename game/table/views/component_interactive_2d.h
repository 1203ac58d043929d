#pragma once
// ComponentInteractive2D: the registry from a table collider to the card or
// pile view that owns it, so that a ray-cast hit leads back to its view.
// Lookups are total: a collider no view registered answers null.

#include <unordered_map>

#include "engine/render/physics_2d.h"
#include "game/table/views/card_view.h"

namespace Harrowdeck::GameView {

class ComponentInteractive2D {
public:
    static void Register(const Engine::Collider2D* collider, IInteractive2D* object);
    static void Unregister(const Engine::Collider2D* collider);
    // The registered object of `collider` as M, or null (also for a null or unregistered collider).
    template <typename M>
    [[nodiscard]] static M* GetObject(const Engine::Collider2D* collider) {
        return dynamic_cast<M*>(Find(collider));
    }
    static void ClearObjects();
    [[nodiscard]] static std::size_t Count();

private:
    static IInteractive2D* Find(const Engine::Collider2D* collider);
};

}  // namespace Harrowdeck::GameView
