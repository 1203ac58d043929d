#pragma once
// InstanceHandler: the editor scene's own service locator, one per scene: a
// map from a type to an object. The first handler of the scene becomes the
// current one (a second one destroys its own object when it is created);
// asking for the instance with none present makes one on a new object.

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/behaviour.h"

namespace Harrowdeck::Tools {

class InstanceHandler : public Engine::Behaviour {
public:
    InstanceHandler() = default;
    InstanceHandler(const InstanceHandler& other) : Engine::Behaviour(other) {}

    bool _warningOnRebind = false;  // set in the scene, not read

    // The current handler: the first one found in the scene, or a new one on
    // an object of its own; initialised once before it is returned.
    [[nodiscard]] static InstanceHandler* Instance();
    // The current handler as a T, or null when it is of another type.
    template <typename T>
    [[nodiscard]] static T* GetHandlerInstance() {
        return dynamic_cast<T*>(Instance());
    }

    // Stores `object` under T, replacing what was stored under T.
    template <typename T>
    void Bind(std::shared_ptr<T> object) {
        _instances[std::type_index(typeid(T))] = std::move(object);
    }
    // The object stored under T, or null.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetObject() const {
        const auto it = _instances.find(std::type_index(typeid(T)));
        if (it == _instances.end()) return nullptr;
        const auto* object = std::any_cast<std::shared_ptr<T>>(&it->second);
        return object ? *object : nullptr;
    }

    // Runs OnInitialize once.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

protected:
    virtual void OnInitialize() {}
    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_map<std::type_index, std::any> _instances;
    bool _isInitialized = false;
};

}  // namespace Harrowdeck::Tools
