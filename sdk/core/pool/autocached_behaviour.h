#pragma once
// AutocachedBehaviour<T...>: a behaviour base that finds up to three
// components (on its own object, or in its hierarchy including inactive
// children when CacheInChildren is set) on first use and remembers them; a
// destroyed one is looked up again.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Quillfern::Utils {

namespace Detail {

template <typename T>
std::shared_ptr<T> Lookup(Engine::GameObject& object, bool inChildren) {
    return inChildren ? object.template GetComponentInChildren<T>(Engine::IncludeInactive::Yes)
                      : object.template GetComponent<T>();
}

template <typename T>
std::shared_ptr<T> Cache(Engine::Handle<T>& slot, Engine::GameObject& object, bool inChildren) {
    if (auto alive = slot.Get()) return alive;
    auto found = Lookup<T>(object, inChildren);
    slot = found;
    return found;
}

}  // namespace Detail

template <typename T1, typename T2 = void, typename T3 = void>
class AutocachedBehaviour;

template <typename T1>
class AutocachedBehaviour<T1, void, void> : public Engine::Behaviour {
public:
    bool CacheInChildren = false;
    std::shared_ptr<T1> Cached() { return Detail::Cache(_cached, GetGameObject(), CacheInChildren); }

private:
    Engine::Handle<T1> _cached;
};

template <typename T1, typename T2>
class AutocachedBehaviour<T1, T2, void> : public AutocachedBehaviour<T1> {
public:
    std::shared_ptr<T2> Cached2() { return Detail::Cache(_cached2, this->GetGameObject(), this->CacheInChildren); }

private:
    Engine::Handle<T2> _cached2;
};

template <typename T1, typename T2, typename T3>
class AutocachedBehaviour : public AutocachedBehaviour<T1, T2> {
public:
    std::shared_ptr<T3> Cached3() { return Detail::Cache(_cached3, this->GetGameObject(), this->CacheInChildren); }

private:
    Engine::Handle<T3> _cached3;
};

}  // namespace Quillfern::Utils
