#pragma once
// Pools of copies of one template object, handled through a component type
// T, over the one ObjectPool: ComponentPool<T> keeps a stack of spares;
// ComponentPoolExtended<T> also keeps the copies in use, in the order handed
// out, so a screen can address them by position and hand back all but the
// first n. Main thread only.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/pool/object_pool.h"

namespace Quillfern::Pool {

namespace Detail {

// Every T under `parent` (inactive ones included), except the parent's own
// transform.
template <typename T>
std::vector<std::shared_ptr<T>> ExistingCopies(Engine::Transform* parent) {
    std::vector<std::shared_ptr<T>> found;
    if (parent == nullptr) return found;
    for (auto& component : parent->GetGameObject().template GetComponentsInChildren<T>(Engine::IncludeInactive::Yes)) {
        if (component->GetInstanceID() != parent->GetInstanceID()) found.push_back(component);
    }
    return found;
}

inline void StopRoutinesOf(Engine::GameObject& object) {
    if (auto behaviour = object.GetComponent<Engine::Behaviour>()) behaviour->StopAllRoutines();
}

}  // namespace Detail

template <typename T>
class ComponentPool {
public:
    // Throws ArgumentNullException("template") without a template. With a
    // parent and cacheInChildren, the copies already under the parent become
    // spares (deactivated), the first found on top.
    ComponentPool(std::shared_ptr<T> templateObject, Engine::Transform* parent, bool cacheInChildren)
        : _template(std::move(templateObject)), _parent(parent) {
        if (!_template) throw Core::ArgumentNullException("template");
        if (!cacheInChildren) return;
        auto existing = Detail::ExistingCopies<T>(parent);
        for (auto it = existing.rbegin(); it != existing.rend(); ++it) {
            _pool.AddSpare(*it);
            if ((*it)->GetGameObject().ActiveSelf()) (*it)->GetGameObject().SetActive(false);
        }
    }

    // A spare moved under `parent` (keeping its local placement), or a new
    // copy there; named when `name` is not empty; activated when asked.
    std::shared_ptr<T> GetObject(Engine::Transform* parent, const std::string& name, bool activate) {
        std::shared_ptr<T> obj = _pool.TakeSpare();
        if (obj)
            obj->GetTransform().SetParent(parent, Engine::WorldPositionStays::No);
        else
            obj = Engine::Instantiate(*_template, parent);
        if (!name.empty()) obj->GetGameObject().SetName(name);
        if (activate) obj->GetGameObject().SetActive(true);
        return obj;
    }
    std::shared_ptr<T> GetObject(const std::string& name, bool activate) { return GetObject(_parent, name, activate); }
    std::shared_ptr<T> GetObject(const char* name, bool activate) {
        return GetObject(_parent, std::string(name), activate);
    }
    std::shared_ptr<T> GetObject(bool activate) { return GetObject(_parent, std::string(), activate); }

    // Ignores a missing object and one already spare; stops the routines of
    // its first behaviour and deactivates it.
    void ReturnToPool(const std::shared_ptr<T>& obj) {
        if (!_pool.Return(obj)) return;
        Detail::StopRoutinesOf(obj->GetGameObject());
        obj->GetGameObject().SetActive(false);
    }
    void ReturnToPool(const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& obj : objects) ReturnToPool(obj);
    }

    [[nodiscard]] std::size_t SpareCount() const { return _pool.SpareCount(); }

private:
    ObjectPool<T> _pool{Reuse::LastReturned, InUseList::Owner};  // a stack of spares
    std::shared_ptr<T> _template;
    Engine::Transform* _parent;
};

template <typename T>
class ComponentPoolExtended {
public:
    // Throws ArgumentNullException("template") without a template. With a
    // parent and cacheInChildren, the copies under the parent are adopted:
    // with dontDisable, active ones are in use and inactive ones spare;
    // otherwise all are spare and deactivated.
    ComponentPoolExtended(std::shared_ptr<T> templateObject, Engine::Transform* parent, bool cacheInChildren,
                          bool dontDisable)
        : _template(std::move(templateObject)), _parent(parent) {
        if (!_template) throw Core::ArgumentNullException("template");
        if (!cacheInChildren) return;
        for (auto& copy : Detail::ExistingCopies<T>(parent)) {
            const bool active = copy->GetGameObject().ActiveSelf();
            if (dontDisable && active) {
                Active.push_back(copy);
            } else {
                _pool.AddSpare(copy);
                if (active) copy->GetGameObject().SetActive(false);
            }
        }
    }

    std::vector<std::shared_ptr<T>> Active;
    [[nodiscard]] const std::shared_ptr<T>& ObjectTemplate() const { return _template; }

    // The copy in use at `index` as it is, or a new one handed out.
    std::shared_ptr<T> GetObject(bool activate, int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < Active.size())
            return Active[static_cast<std::size_t>(index)];
        return CreateObject(std::string(), activate);
    }
    std::shared_ptr<T> GetObject(const std::string& name, bool activate) { return CreateObject(name, activate); }
    std::shared_ptr<T> GetObject(const char* name, bool activate) { return CreateObject(std::string(name), activate); }
    std::shared_ptr<T> GetObject(bool activate) { return CreateObject(std::string(), activate); }

    // Appends to the spares (no checks), deactivates, leaves Active.
    void ReturnToPool(const std::shared_ptr<T>& obj) {
        _pool.AddSpare(obj);
        obj->GetGameObject().SetActive(false);
        auto it = std::find(Active.begin(), Active.end(), obj);
        if (it != Active.end()) Active.erase(it);
    }
    // Hands back the copies in use from the last down to position restCount.
    void ReturnToPool(int restCount) {
        const std::size_t keep = restCount < 0 ? 0 : static_cast<std::size_t>(restCount);
        while (Active.size() > keep) ReturnToPool(std::shared_ptr<T>(Active.back()));
    }
    void ReturnToPool(const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& obj : objects) ReturnToPool(obj);
    }

    [[nodiscard]] std::size_t SpareCount() const { return _pool.SpareCount(); }

private:
    // The last spare (keeping its name), or a new copy named `name`.
    std::shared_ptr<T> CreateObject(const std::string& name, bool activate) {
        std::shared_ptr<T> obj = _pool.TakeSpare();
        if (!obj) {
            obj = Engine::Instantiate(*_template, _parent);
            if (!name.empty()) obj->GetGameObject().SetName(name);
        }
        if (activate) obj->GetGameObject().SetActive(true);
        Active.push_back(obj);
        return obj;
    }

    ObjectPool<T> _pool{Reuse::LastReturned, InUseList::Owner};  // Active is the in-use list
    std::shared_ptr<T> _template;
    Engine::Transform* _parent;
};

}  // namespace Quillfern::Pool
