/*
 * Moves a context from None through Started and Initialized to Unloaded, with a dependency
 * resolver calling FinishInitialization when declared types must be waited for.
 */
#include "sdk/core/scriptable_context.h"

#include <typeinfo>

#include "sdk/core/exceptions.h"
#include "sdk/core/project_context.h"

namespace Quillfern::Core {

ScriptableContext::ScriptableContext(GlobalContext& global) : ContextBindings(global), _global(&global) {}

ScriptableContext::~ScriptableContext() {
    if (_dependencyResolver) _dependencyResolver->Stop();
}

void ScriptableContext::Initialize() {
    if (_initState != State::None) throw QMultipleInitializationException(DottedTypeName(typeid(*this)));
    // Set before any callback can run, so a nested Initialize throws.
    _initState = State::Started;
    // typeid(*this) names the most derived class, so its own declarations count.
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    if (type == nullptr || type->Dependencies().empty()) {
        FinishInitialization();
        return;
    }
    // The resolver is owned here, so the callback may refer to this object:
    // the destructor stops it.
    _dependencyResolver = DependencyResolver::OfDependencyAttributes(
        *_global, [this] { FinishInitialization(); }, nullptr, type->Dependencies());
    // This second owner keeps the resolver alive through Start, even if the callback lets the
    // member go.
    std::shared_ptr<DependencyResolver> resolver = _dependencyResolver;
    resolver->Start();
}

void ScriptableContext::FinishInitialization() {
    if (_global == &GlobalContext::Process()) {
        ProjectContext::RegisterContext(BindingTarget());
    } else {
        _global->RegisterContext(BindingTarget());
    }
    InitContainer();
    BindingTarget()->Initialize();
    // Set last: an Unload called while the container is being filled does nothing.
    _initState = State::Initialized;
}

void ScriptableContext::Unload() {
    if (_initState != State::Initialized) return;
    // Changed first, so a repeated or nested Unload returns at once.
    _initState = State::Unloaded;
    if (_dependencyResolver) _dependencyResolver->Stop();
    BindingTarget()->Unload();
}

}  // namespace Quillfern::Core
