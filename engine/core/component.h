#pragma once
// Component: a part attached to one scene object (its transform, a behaviour,
// a graphic...). Components are made only by GameObject::AddComponent and
// live as long as their object, or until destroyed on their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // Copies the derived class's fields for Instantiate; the copy is attached
    // to nothing until its new object takes it.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    // The object this component is attached to. Throws std::logic_error when
    // the component was destroyed or is not attached yet (e.g. in a
    // constructor: use Awake for set-up that needs the object).
    [[nodiscard]] GameObject& GetGameObject() const;
    // The same, or null instead of throwing.
    [[nodiscard]] GameObject* GameObjectOrNull() const { return _gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    // The name of the object (throws as GetGameObject does).
    [[nodiscard]] const std::string& Name() const;

    // Lookups on this component's object; see GameObject (defined in
    // game_object.h, which callers include).
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponent() const;

protected:
    // Destroy was asked; the destruction happens at the end of the frame.
    bool _destroyPending = false;

private:
    friend class GameObject;
    friend class World;
    using Copier = std::function<std::shared_ptr<Component>(const Component&)>;

    GameObject* _gameObject = nullptr;
    Copier _copier;
};

}  // namespace Engine
