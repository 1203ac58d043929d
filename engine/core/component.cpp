/*
 * Reaches the owning object through one checked accessor: both the transform and the name go
 * through GetGameObject, so they throw std::logic_error while the back pointer is null.
 */
#include "engine/core/component.h"

#include <stdexcept>

#include "engine/core/game_object.h"

namespace Engine {

GameObject& Component::GetGameObject() const {
    if (!_gameObject) {
        throw std::logic_error(IsDestroyed() ? "the component was destroyed" : "the component is not attached");
    }
    return *_gameObject;
}

Transform& Component::GetTransform() const {
    return GetGameObject().GetTransform();
}

const std::string& Component::Name() const {
    return GetGameObject().Name();
}

}  // namespace Engine
