#pragma once
// Object pools of scene components, over the kit's ObjectPool. A pool
// copies its template on demand, keeps every object it ever made, and hands
// out the first one (in the order they were made) it does not hold as in
// use; collected objects are active, released ones inactive. Which objects
// are in use is the pool's record: an object's own isUsing flag follows
// OnCollect/OnRelease but does not decide. Main thread only.
//
//   Pooling<RowItem> pool;
//   pool.Initialize(3, *rowTemplate, poolParent, false);  // three made, inactive
//   auto row = pool.Collect(&content);                     // reparented, active
//   pool.Release(row.get());

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/core/pool/object_pool.h"

namespace Quillfern::Awards {

class IPooling {
public:
    virtual ~IPooling() = default;
    [[nodiscard]] virtual std::string objectName() const = 0;
    [[nodiscard]] virtual bool isUsing() const = 0;
    virtual void setUsing(bool value) = 0;
    virtual void OnCollect() = 0;
    virtual void OnRelease() = 0;
};

class PoolingObject : public Engine::Behaviour, public IPooling {
public:
    [[nodiscard]] std::string objectName() const override { return GetGameObject().Name(); }
    [[nodiscard]] bool isUsing() const override { return _isUsing; }
    void setUsing(bool value) override { _isUsing = value; }
    void OnCollect() override {
        _isUsing = true;
        GetGameObject().SetActive(true);
    }
    void OnRelease() override {
        _isUsing = false;
        GetGameObject().SetActive(false);
    }

private:
    bool _isUsing = false;
};

template <typename T>
class Pooling {
public:
    bool CreateMoreIfNeeded = true;
    // Receives each object the pool makes.
    Core::Event<T&> OnObjectCreationCallBack;

    void Initialize(const T& refObject, Engine::Transform* parent) { Initialize(0, refObject, parent, {}, false); }
    void Initialize(int amount, const T& refObject, Engine::Transform* parent, bool startState) {
        Initialize(amount, refObject, parent, {}, startState);
    }
    // Forgets the objects held so far and makes `amount` copies of the
    // template, collected or released by `startState`.
    void Initialize(int amount, const T& refObject, Engine::Transform* parent, Engine::Vector3 worldPos,
                    bool startState) {
        _parent = parent;
        _reference = &refObject;
        _startPosition = worldPos;
        _objects.Clear();
        for (int i = 0; i < amount; ++i) {
            auto object = CreateObject(nullptr);
            if (startState) {
                object->OnCollect();
                _objects.AddInUse(std::move(object));
            } else {
                object->OnRelease();
                _objects.AddSpare(std::move(object));
            }
        }
    }

    // The first object not in use (a new one when none is free and more may
    // be made), under `parent` (or the pool's parent) at `position` (or the
    // start position); null when none.
    std::shared_ptr<T> Collect(Engine::Transform* parent = nullptr, std::optional<Engine::Vector3> position = {},
                               bool localPosition = false) {
        std::shared_ptr<T> found = _objects.TakeSpare();
        if (!found && CreateMoreIfNeeded && _reference != nullptr) {
            found = CreateObject(parent);
            _objects.AddInUse(found);
        }
        if (!found) return nullptr;
        Engine::Transform& transform = found->GetTransform();
        transform.SetParent(parent != nullptr ? parent : _parent, Engine::WorldPositionStays::No);
        const Engine::Vector3 at = position.value_or(_startPosition);
        if (localPosition) {
            transform.SetLocalPosition(at);
        } else {
            transform.SetPosition(at);
        }
        found->OnCollect();
        return found;
    }
    // The object goes inactive and waits in the pool.
    void Release(T* object) {
        if (object == nullptr) return;
        object->OnRelease();
        _objects.Return(object);
    }
    // The objects in use (`active`) or free, in the order they were made.
    [[nodiscard]] std::vector<std::shared_ptr<T>> GetAllWithState(bool active) const {
        std::vector<std::shared_ptr<T>> result;
        for (auto& object : _objects.All()) {
            if (_objects.IsSpare(object.get()) != active) result.push_back(std::move(object));
        }
        return result;
    }
    // Every object made, in the order they were made.
    [[nodiscard]] std::vector<std::shared_ptr<T>> All() const { return _objects.All(); }
    [[nodiscard]] std::size_t size() const { return _objects.InUseCount() + _objects.SpareCount(); }
    // A copy of the template under `parent` (or the pool's parent) at
    // `position` (or the start position); the pool does not hold it yet.
    std::shared_ptr<T> CreateObject(Engine::Transform* parent, std::optional<Engine::Vector3> position = {}) {
        auto object = Engine::Instantiate(*_reference, parent != nullptr ? parent : _parent);
        object->GetTransform().SetLocalPosition(position.value_or(_startPosition));
        OnObjectCreationCallBack.Raise(*object);
        return object;
    }

private:
    Engine::Transform* _parent = nullptr;
    const T* _reference = nullptr;
    Engine::Vector3 _startPosition{};
    Pool::ObjectPool<T> _objects{Pool::Reuse::FirstJoined};
};

}  // namespace Quillfern::Awards
