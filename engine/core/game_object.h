#pragma once
// GameObject: a named scene object with components, an active flag and a
// place in the hierarchy (through its Transform).
//
// Objects are made with GameObject::Create and held by their parent or by
// their scene; user code keeps std::shared_ptr or, for anything that may
// outlive the object, a Handle. Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/structure_revision.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Engine {

enum class IncludeInactive { No, Yes };

class GameObject : public Object {
public:
    // Makes an active object in the current World: under `parent`, or as a
    // root of the active scene. TTransform (Transform or a subclass) becomes
    // its transform. Throws std::logic_error when there is no World.
    template <typename TTransform = Transform>
    static std::shared_ptr<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating runs Awake (first time) and OnEnable on the components of the
    // objects that become active in the hierarchy, parents first; deactivating
    // runs OnDisable and stops their routines.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() const { return *_transform; }
    [[nodiscard]] Scene GetScene() const;
    [[nodiscard]] bool IsDestroyPending() const;

    // Adds a component built from `args`. On an object active in the hierarchy
    // a behaviour gets Awake and OnEnable inside this call. Adding a second
    // Transform throws std::logic_error.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);

    // The first component of type T on this object, or null.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponent() const;
    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> GetComponents() const;
    // This object first, then its descendants depth first in child order.
    // Inactive objects are searched only with IncludeInactive::Yes (this
    // object itself is always searched).
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const;
    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> GetComponentsInChildren(
        IncludeInactive inactive = IncludeInactive::No) const;
    // This object, then its parents.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponentInParent() const;

    // All components, the transform first.
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    [[nodiscard]] Handle<GameObject> Weak() { return Handle<GameObject>(*this); }

private:
    friend class Behaviour;
    friend class Transform;
    friend class World;
    friend std::shared_ptr<GameObject> Instantiate(const GameObject&, Transform*);
    struct Key {};

public:
    GameObject(Key, std::string name) : _name(std::move(name)) {}

private:
    static std::shared_ptr<GameObject> CloneFrom(const GameObject& source, Transform* under, std::string name);
    static std::shared_ptr<GameObject> CreateDetached(std::string name, std::shared_ptr<Transform> transform,
                                                      Transform* parent);
    void AttachComponent(const std::shared_ptr<Component>& component, Component::Copier copier);
    void ActivateTree();
    void DeactivateTree();
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void CollectInChildren(const std::function<void(const std::shared_ptr<Component>&)>& visit,
                           IncludeInactive inactive) const;
    template <typename T>
    static Component::Copier CopierOf();

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    int _sceneHandle = 0;  // roots only
    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Transform* _transform = nullptr;
};

// Makes a copy of `original` with all its children and components (each
// component copied with its copy constructor; a component type without one
// makes this throw std::logic_error). The copy is named original's name +
// "(Clone)", placed under `parent` (null: a root of the active scene) with the
// original's local placement, and active when the original is active self.
std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
// The copy's component of the same type as `original` (a component).
template <typename T>
std::shared_ptr<T> Instantiate(const T& original, Transform* parent = nullptr) {
    auto copy = Instantiate(original.GetGameObject(), parent);
    return copy->template GetComponent<T>();
}

// Every component of type T in the loaded scenes and the kept-across-loads
// scene, root by root in creation order, each tree depth first.
template <typename T>
[[nodiscard]] std::vector<std::shared_ptr<T>> FindObjectsOfType(IncludeInactive inactive = IncludeInactive::No) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& root : World::Require().RootObjects()) {
        if (root->IsDestroyPending()) continue;
        if (inactive == IncludeInactive::No && !root->ActiveInHierarchy()) continue;
        auto more = root->template GetComponentsInChildren<T>(inactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

namespace Internal {
std::size_t NextKeptListSlot();
template <typename T>
std::size_t KeptListSlotOf() {
    static const std::size_t slot = NextKeptListSlot();
    return slot;
}
}  // namespace Internal

// FindObjectsOfType<T>() (active objects only), worked out once for each
// shape of the tree: a frame with no object made, moved, switched or
// destroyed reads the list of the frame before. The list holds its
// components; a component destroyed since drops out of the next call's.
template <typename T>
[[nodiscard]] std::shared_ptr<const std::vector<std::shared_ptr<T>>> ActiveObjectsOfType() {
    using List = std::vector<std::shared_ptr<T>>;
    std::shared_ptr<const void>& kept = World::Require().KeptList(Internal::KeptListSlotOf<T>());
    if (!kept) kept = std::make_shared<const List>(FindObjectsOfType<T>());
    return std::static_pointer_cast<const List>(kept);
}

// Shorthands for the current World's operations.
void Destroy(Object& target);
void DestroyImmediate(Object& target);
void DontDestroyOnLoad(GameObject& object);

// ---- templates ----

template <typename T>
Component::Copier GameObject::CopierOf() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& c) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(c));
        };
    } else {
        return nullptr;
    }
}

template <typename TTransform>
std::shared_ptr<GameObject> GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto transform = std::make_shared<TTransform>();
    transform->_copier = CopierOf<TTransform>();
    auto object = CreateDetached(std::move(name), std::move(transform), parent);
    object->ActivateTree();
    return object;
}

template <typename T, typename... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        throw std::logic_error("an object has exactly one Transform");
    } else {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AttachComponent(component, CopierOf<T>());
        return component;
    }
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_destroyPending) continue;
        if (T* t = ComponentCast<T>(c.get())) return std::shared_ptr<T>(c, t);
    }
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& c : _components) {
        if (c->_destroyPending) continue;
        if (T* t = ComponentCast<T>(c.get())) found.emplace_back(c, t);
    }
    return found;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponentInChildren(IncludeInactive inactive) const {
    std::shared_ptr<T> first;
    CollectInChildren(
        [&first](const std::shared_ptr<Component>& c) {
            if (!first) first = ComponentCast<T>(c);
        },
        inactive);
    return first;
}

template <typename T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(IncludeInactive inactive) const {
    std::vector<std::shared_ptr<T>> found;
    CollectInChildren(
        [&found](const std::shared_ptr<Component>& c) {
            if (T* t = ComponentCast<T>(c.get())) found.emplace_back(c, t);
        },
        inactive);
    return found;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (auto t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::shared_ptr<T> Component::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}

}  // namespace Engine
