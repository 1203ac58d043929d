#pragma once
// PersistentHost<T>: the one behaviour of type T on a scene object of its
// own, kept across scene loads and remade on demand after it was destroyed.

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace Quillfern::Core {

template <typename T>
class PersistentHost {
public:
    // The live host; made (on an object named `name`) when there is none.
    // Null when the application is not running.
    static std::shared_ptr<T> Instance(const std::string& name) {
        if (auto live = _instance.Get()) return live;
        if (!Engine::Application::IsPlaying() || Engine::World::Current() == nullptr) return nullptr;
        auto object = Engine::GameObject::Create(name);
        Engine::DontDestroyOnLoad(*object);
        auto host = object->template AddComponent<T>();
        _instance = host;
        return host;
    }
    // The live host, or null; makes nothing.
    static std::shared_ptr<T> Existing() { return _instance.Get(); }

private:
    static inline Engine::Handle<T> _instance;
};

}  // namespace Quillfern::Core
