/*
 * Runs the life cycle of a scene object's container around its internal context, whose initialised
 * flag decides whether Initialize does anything and whether lookups are allowed.
 */
#include "sdk/core/component_context_base.h"

#include <typeinfo>

#include "sdk/core/exceptions.h"
#include "sdk/core/scriptable_context.h"

namespace Quillfern::Core {

ComponentContextBase::ComponentContextBase(GlobalContext& global) : ContextBindings(global) {}

ComponentContextBase::~ComponentContextBase() = default;

void ComponentContextBase::Initialize() {
    if (BindingTarget()->IsInitialized()) return;
    // Binding comes before the start, so members begin together in the internal context's
    // Initialize rather than one by one as they are bound.
    InitContainer();
    BindingTarget()->Initialize();
    // Loops over a copy, since an asset that attaches another while initialising would grow the
    // vector under the loop.
    std::vector<std::shared_ptr<ScriptableContext>> assets = _scriptableContexts;
    for (const auto& asset : assets) {
        if (asset) asset->Initialize();
    }
}

void ComponentContextBase::Unload() {
    std::vector<std::shared_ptr<ScriptableContext>> assets = std::move(_scriptableContexts);
    _scriptableContexts.clear();
    for (auto it = assets.rbegin(); it != assets.rend(); ++it) {
        if (*it) (*it)->Unload();
    }
    BindingTarget()->Unload();
}

ObjectRef ComponentContextBase::GetInstanceOfType(TypeKey type) {
    if (!BindingTarget()->IsInitialized()) {
        // typeid of *this gives the runtime class, so the message names the subclass.
        throw QNotInitializedException(ShortTypeName(DottedTypeName(typeid(*this))));
    }
    return BindingTarget()->GetInstanceOfType(type);
}

bool ComponentContextBase::TryGetInstanceOfType(TypeKey type, ObjectRef& obj) {
    if (!BindingTarget()->IsInitialized()) {
        throw QNotInitializedException(ShortTypeName(DottedTypeName(typeid(*this))));
    }
    return BindingTarget()->TryGetInstanceOfType(type, obj);
}

void ComponentContextBase::AddScriptableContext(std::shared_ptr<ScriptableContext> context) {
    _scriptableContexts.push_back(std::move(context));
}

}  // namespace Quillfern::Core
