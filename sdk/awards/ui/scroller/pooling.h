#pragma once
// Object pools of scene components. A pool copies its template on demand,
// keeps every object it ever made, and hands out the first one not in use;
// collected objects are active, released ones inactive. Main thread only.
//
//   Pooling<RowItem> pool;
//   pool.Initialize(3, *rowTemplate, poolParent, false);  // three made, inactive
//   auto row = pool.Collect(&content);                     // reparented, active
//   pool.Release(row.get());

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "sdk/core/event.h"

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
class Pooling : public std::vector<std::shared_ptr<T>> {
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
        this->clear();
        for (int i = 0; i < amount; ++i) {
            auto object = CreateObject(nullptr);
            if (startState) {
                object->OnCollect();
            } else {
                object->OnRelease();
            }
            this->push_back(std::move(object));
        }
    }

    // The first object not in use (a new one when none is free and more may
    // be made), under `parent` (or the pool's parent) at `position` (or the
    // start position); null when none.
    std::shared_ptr<T> Collect(Engine::Transform* parent = nullptr, std::optional<Engine::Vector3> position = {},
                               bool localPosition = false) {
        std::shared_ptr<T> found;
        for (const auto& object : *this) {
            if (object && !object->isUsing()) {
                found = object;
                break;
            }
        }
        if (!found && CreateMoreIfNeeded && _reference != nullptr) {
            found = CreateObject(parent);
            this->push_back(found);
        }
        if (!found) {
            return nullptr;
        }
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
    void Release(T* object) {
        if (object != nullptr) object->OnRelease();
    }
    [[nodiscard]] std::vector<std::shared_ptr<T>> GetAllWithState(bool active) const {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& object : *this) {
            if (object && object->isUsing() == active) result.push_back(object);
        }
        return result;
    }
    // A copy of the template under `parent` (or the pool's parent) at
    // `position` (or the start position).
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
};

}  // namespace Quillfern::Awards
