#pragma once
// ComponentContextBase: a container attached to a scene object (a behaviour).
// All bindings go to its internal ContextBase; subclasses fill it in
// InitContainer. Data asset contexts attached to it start after it and
// unload before it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/core/context_base.h"
#include "sdk/core/context_bindings.h"
#include "sdk/core/global_context.h"

namespace Quillfern::Core {

class ScriptableContext;

class ComponentContextBase : public Engine::Behaviour, public ContextBindings {
    QF_TYPE(ComponentContextBase);
    explicit ComponentContextBase(GlobalContext& global = GlobalContext::Process());
    ~ComponentContextBase() override;
    ComponentContextBase(const ComponentContextBase&) = delete;
    ComponentContextBase& operator=(const ComponentContextBase&) = delete;

    [[nodiscard]] const std::shared_ptr<ContextBase>& InternalContext() const { return BindingTarget(); }
    [[nodiscard]] bool IsInitialized() const { return BindingTarget()->IsInitialized(); }
    [[nodiscard]] bool IsUnloaded() const { return BindingTarget()->IsUnloaded(); }

    // InitContainer, then the internal context starts its members, then each
    // attached data-asset context initialises. Does nothing the second time.
    void Initialize();
    // Unloads the attached data-asset contexts (last first), then the
    // internal context.
    virtual void Unload();
    using Engine::Behaviour::StartRoutine;

    // Lookups in the internal context only. Before it has initialised they
    // throw QNotInitializedException (this class's short name).
    virtual ObjectRef GetInstanceOfType(TypeKey type);
    virtual bool TryGetInstanceOfType(TypeKey type, ObjectRef& obj);
    template <typename T>
    std::shared_ptr<T> GetInstance() {
        return GetInstanceOfType(TypeOf<T>()).template As<T>();
    }

    // Attaches a data-asset context (scene authoring).
    void AddScriptableContext(std::shared_ptr<ScriptableContext> context);

protected:
    // The subclass binds its services here.
    virtual void InitContainer() = 0;

private:
    std::vector<std::shared_ptr<ScriptableContext>> _scriptableContexts;
};

}  // namespace Quillfern::Core
