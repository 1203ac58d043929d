/*
 * Keeps a single map from colliders to their views, shared by all the static methods. It holds
 * plain pointers and owns neither side, so an entry must be unregistered or cleared before its
 * collider or view is destroyed.
 */
#include "game/table/views/component_interactive_2d.h"

#include <cassert>

namespace Harrowdeck::GameView {
namespace {

std::unordered_map<const Engine::Collider2D*, IInteractive2D*>& Objects() {
    static std::unordered_map<const Engine::Collider2D*, IInteractive2D*> objects;
    return objects;
}

}  // namespace

void ComponentInteractive2D::Register(const Engine::Collider2D* collider, IInteractive2D* object) {
    // emplace does not overwrite: on a duplicate the first owner stays, and the assert fires where
    // asserts are enabled.
    [[maybe_unused]] const bool added = Objects().emplace(collider, object).second;
    assert(added && "a collider registered twice");
}

void ComponentInteractive2D::Unregister(const Engine::Collider2D* collider) {
    Objects().erase(collider);
}

IInteractive2D* ComponentInteractive2D::Find(const Engine::Collider2D* collider) {
    if (collider == nullptr) return nullptr;
    auto it = Objects().find(collider);
    return it == Objects().end() ? nullptr : it->second;
}

void ComponentInteractive2D::ClearObjects() {
    Objects().clear();
}

std::size_t ComponentInteractive2D::Count() {
    return Objects().size();
}

}  // namespace Harrowdeck::GameView
