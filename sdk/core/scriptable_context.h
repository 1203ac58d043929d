#pragma once
// ScriptableContext: a container carried by a data asset that a scene or
// project context lists. It starts only once the types its class declares
// with QF_DEPENDENCIES are bound and initialised; it then registers its own
// context globally, fills it (InitContainer) and initialises it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/context_base.h"
#include "sdk/core/context_bindings.h"
#include "sdk/core/dependency_resolver.h"
#include "sdk/core/global_context.h"

namespace Quillfern::Core {

class ScriptableContext : public ContextBindings {
    QF_TYPE(ScriptableContext);
    enum class State : std::int32_t { None = 0, Started = 1, Initialized = 2, Unloaded = 3 };

    explicit ScriptableContext(GlobalContext& global = GlobalContext::Process());
    virtual ~ScriptableContext();
    ScriptableContext(const ScriptableContext&) = delete;
    ScriptableContext& operator=(const ScriptableContext&) = delete;

    [[nodiscard]] bool IsInitialized() const { return _initState == State::Initialized; }
    [[nodiscard]] State InitState() const { return _initState; }
    [[nodiscard]] const std::shared_ptr<ContextBase>& Context() const { return BindingTarget(); }

    // Throws QMultipleInitializationException (full class name) unless in
    // state None. Finishes at once without declared dependencies, else when
    // they are ready.
    void Initialize();
    // Registers the context, fills it and initialises it.
    void FinishInitialization();
    // Only when initialised: stops the wait, unloads the context (which stays
    // registered). A context still waiting for its dependencies keeps waiting.
    virtual void Unload();

protected:
    virtual void InitContainer() = 0;

private:
    GlobalContext* _global;
    State _initState = State::None;
    std::shared_ptr<DependencyResolver> _dependencyResolver;
};

}  // namespace Quillfern::Core
