/*
 * Builds, switches, searches and copies trees of objects. Creation and copying link the new
 * objects while they are still inactive, then ActivateTree delivers Awake and OnEnable from the
 * top down. _activeSelf is an object's own switch; _activeInHierarchy also depends on its parents
 * and is what the two tree walks maintain. User callbacks run in the middle of these walks and may
 * change the tree, so flags are set before a callback and checked again after it.
 */
#include "engine/core/game_object.h"

#include <functional>

#include "engine/core/component_cast.h"
#include "engine/core/game_object_children.h"
#include "engine/core/structure_revision.h"
#include "engine/core/world.h"

namespace Engine {

GameObject::~GameObject() = default;

// Links the object to its parent or the active scene but leaves it inactive: the caller runs
// ActivateTree once the tree is complete. The transform goes in first, and CloneFrom relies on
// finding it at the front of _components.
std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name, std::shared_ptr<Transform> transform,
                                                       Transform* parent) {
    World& world = World::Require();
    if (parent && (parent->IsDestroyed() || !parent->GameObjectOrNull())) {
        throw std::logic_error("cannot create an object under a destroyed parent");
    }
    auto object = std::make_shared<GameObject>(Key{}, std::move(name));
    Internal::NoteStructureChanged();
    transform->_gameObject = object.get();
    object->_transform = transform.get();
    object->_components.push_back(std::move(transform));
    if (parent) {
        GameObject& p = parent->GetGameObject();
        object->_parent = &p;
        p._children.push_back(object);
    } else {
        object->_sceneHandle = world.ActiveScene().handle;
        world.AddRoot(object);
    }
    return object;
}

Scene GameObject::GetScene() const {
    // The scene handle is read from the root, so a child belongs to whatever scene its topmost
    // parent is in. A handle that is neither the kept scene nor the active one comes back with an
    // empty name.
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    if (root->_sceneHandle == DontDestroyOnLoadSceneHandle) {
        return Scene{DontDestroyOnLoadSceneHandle, DontDestroyOnLoadSceneName, -1};
    }
    World* world = World::Current();
    if (world && world->ActiveScene().handle == root->_sceneHandle) return world->ActiveScene();
    return Scene{root->_sceneHandle, "", -1};
}

bool GameObject::IsDestroyPending() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (o->_destroyPending || o->IsDestroyed()) return true;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Internal::NoteStructureChanged();
    if (IsDestroyed()) return;
    if (active) {
        // Under an inactive parent this returns at once; the object then wakes when its parent
        // does, because _activeSelf is already set.
        ActivateTree();
    } else if (_activeInHierarchy) {
        DeactivateTree();
    }
}

void GameObject::ActivateTree() {
    const bool should = _activeSelf && (!_parent || _parent->_activeInHierarchy) && !IsDestroyed();
    if (!should || _activeInHierarchy) return;
    _activeInHierarchy = true;
    Internal::NoteStructureChanged();
    World& world = World::Require();
    // Walks a copy, since Awake or OnEnable may add components, and the copy keeps each one alive
    // through its callbacks. A component added meanwhile is not in the copy, but AttachComponent
    // wakes it itself because _activeInHierarchy is already true.
    for (const auto& c : std::vector(_components)) {
        if (!_activeInHierarchy) return;  // a callback deactivated us
        auto* b = ComponentCast<Behaviour>(c.get());
        if (!b || c->IsDestroyed() || c->_destroyPending) continue;
        if (!b->_awake) {
            b->_awake = true;
            world.Invoke(
                *b, [b] { b->Awake(); }, "Awake");
        }
        if (_activeInHierarchy && b->_enabled && !b->IsDestroyed()) EnableBehaviour(*b);
    }
    Internal::SettleChildren();
    for (const auto& child : std::vector(_children)) {
        if (!_activeInHierarchy) return;
        child->ActivateTree();
    }
}

void GameObject::DeactivateTree() {
    if (!_activeInHierarchy) return;
    _activeInHierarchy = false;
    Internal::NoteStructureChanged();
    World* world = World::Current();
    for (const auto& c : std::vector(_components)) {
        auto* b = ComponentCast<Behaviour>(c.get());
        if (!b) continue;
        // OnDisable goes only to a behaviour that had OnEnable; its routines are stopped in either
        // case.
        DisableBehaviour(*b);
        if (world) world->Routines().StopAll(*b);
    }
    Internal::SettleChildren();
    for (const auto& child : std::vector(_children)) {
        // The re-activation has already walked the children; going on would switch them off
        // beneath an active parent.
        if (_activeInHierarchy) return;  // a callback re-activated us
        child->DeactivateTree();
    }
}

void GameObject::EnableBehaviour(Behaviour& behaviour) {
    // This flag pairs the callbacks: a second OnEnable needs an OnDisable in between, whichever
    // path asks for it.
    if (behaviour._enableDelivered) return;
    behaviour._enableDelivered = true;
    Internal::NoteStructureChanged();
    World& world = World::Require();
    world.Invoke(
        behaviour, [&behaviour] { behaviour.OnEnable(); }, "OnEnable");
    // OnEnable may have disabled the behaviour again; then no start is queued here, and a later
    // enable does it.
    if (behaviour._enableDelivered && !behaviour._started) world.QueueStart(behaviour);
}

void GameObject::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour._enableDelivered) return;
    behaviour._enableDelivered = false;
    Internal::NoteStructureChanged();
    if (World* world = World::Current()) {
        world->Invoke(
            behaviour, [&behaviour] { behaviour.OnDisable(); }, "OnDisable");
    }
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component, Component::Copier copier) {
    if (IsDestroyed() || _destroyPending) throw std::logic_error("cannot add a component to a destroyed object");
    World& world = World::Require();
    component->_gameObject = this;
    component->_copier = std::move(copier);
    _components.push_back(component);
    Internal::NoteStructureChanged();
    auto behaviour = ComponentCast<Behaviour>(component);
    if (!behaviour) return;
    world.RegisterBehaviour(behaviour);
    if (!_activeInHierarchy) return;
    behaviour->_awake = true;
    world.Invoke(
        *behaviour, [&behaviour] { behaviour->Awake(); }, "Awake");
    if (_activeInHierarchy && behaviour->_enabled && !behaviour->IsDestroyed()) EnableBehaviour(*behaviour);
}

void GameObject::CollectInChildren(const std::function<void(const std::shared_ptr<Component>&)>& visit,
                                   IncludeInactive inactive) const {
    for (const auto& c : _components) {
        if (!c->_destroyPending) visit(c);
    }
    if (IsDestroyed()) return;
    Internal::SettleChildren();
    for (const auto& child : _children) {
        // An inactive child hides its whole subtree, even descendants whose own switch is on.
        if (inactive == IncludeInactive::No && !child->_activeInHierarchy) continue;
        child->CollectInChildren(visit, inactive);
    }
}

// Hands out 0, 1, 2 in order of first use; KeptListSlotOf stores one per type, so a type keeps its
// slot for the whole run.
std::size_t Internal::NextKeptListSlot() {
    static std::size_t next = 0;
    return next++;
}

namespace {
std::shared_ptr<Component> CopyComponent(const Component& original,
                                         const std::function<std::shared_ptr<Component>(const Component&)>& copier) {
    if (!copier) {
        throw std::logic_error("Instantiate: a component of \"" + original.Name() + "\" cannot be copied");
    }
    return copier(original);
}
}  // namespace

// Copies depth first with nothing activated: components are pushed directly, because
// AttachComponent could run Awake on a half-built tree. Children and further components that are
// destroyed or about to be are left out.
std::shared_ptr<GameObject> GameObject::CloneFrom(const GameObject& source, Transform* under, std::string name) {
    const auto& components = source._components;
    auto transform =
        std::static_pointer_cast<Transform>(CopyComponent(*components.front(), components.front()->_copier));
    transform->_copier = components.front()->_copier;
    auto copy = CreateDetached(std::move(name), std::move(transform), under);
    // Set before activation, so a part switched off in the source stays asleep in the copy.
    copy->_activeSelf = source._activeSelf;
    World& world = World::Require();
    // Index 0 is the transform, already copied above and placed by CreateDetached.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const auto& c = components[i];
        if (c->_destroyPending || c->IsDestroyed()) continue;
        auto component = CopyComponent(*c, c->_copier);
        component->_gameObject = copy.get();
        component->_copier = c->_copier;
        copy->_components.push_back(component);
        Internal::NoteStructureChanged();
        if (auto b = ComponentCast<Behaviour>(component)) world.RegisterBehaviour(b);
    }
    Internal::SettleChildren();
    for (const auto& child : source._children) {
        if (child->_destroyPending || child->IsDestroyed()) continue;
        CloneFrom(*child, &copy->GetTransform(), child->_name);
    }
    return copy;
}

std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    if (original.IsDestroyed()) throw std::logic_error("Instantiate: the original was destroyed");
    // The whole copy exists before any Awake runs, so Awake sees its children.
    auto copy = GameObject::CloneFrom(original, parent, original.Name() + "(Clone)");
    copy->GetTransform().OnInstantiated(original.GetTransform());
    copy->ActivateTree();
    return copy;
}

}  // namespace Engine
