/*
 * Joins several contexts into one: lookups try them in registration order, and their events are
 * raised again as its own. Each entry keeps a context with its two subscription tokens, so
 * removing the entry also ends the forwarding. Pending waits are held here until they finish and
 * are pruned, or until a reset stops them.
 */
#include "sdk/core/global_context.h"

#include <algorithm>
#include <typeinfo>

#include "sdk/core/exceptions.h"

namespace Quillfern::Core {

GlobalContext& GlobalContext::Process() {
    // Built on the first call; its destructor runs Reset at program exit.
    static GlobalContext global;
    return global;
}

GlobalContext::~GlobalContext() {
    Reset();
}

void GlobalContext::Reset() {
    // The list is emptied before any Stop runs, so a wait that calls back into this object does
    // not alter the vector being looped over.
    std::vector<std::shared_ptr<IContextCallback>> waits = std::move(_waits);
    _waits.clear();
    for (const auto& wait : waits) wait->Stop();
    waits.clear();
    std::vector<Entry> contexts = std::move(_contexts);
    _contexts.clear();
    for (Entry& entry : contexts) {
        entry.TypeBoundToken.Reset();
        entry.ObjectInitializedToken.Reset();
    }
}

std::vector<TypeKey> GlobalContext::GetBoundTypes() {
    std::vector<TypeKey> all;
    for (std::size_t i = 0; i < _contexts.size(); ++i) {
        // The copied pointer keeps the context alive even if the list changes during the call.
        std::shared_ptr<IContext> context = _contexts[i].Context;
        for (TypeKey type : context->GetBoundTypes()) all.push_back(type);
    }
    return all;
}

bool GlobalContext::TryGetInstanceOfType(TypeKey type, ObjectRef& obj) {
    // By index: a lazy factory may register further contexts meanwhile.
    for (std::size_t i = 0; i < _contexts.size(); ++i) {
        if (_contexts[i].Context->TryGetInstanceOfType(type, obj)) return true;
    }
    obj = nullptr;
    return false;
}

void GlobalContext::RegisterContext(std::shared_ptr<IContext> context) {
    if (!context) throw ArgumentNullException("context");
    // Compares object identity, not type: two contexts of one type may both register.
    if (IsContextRegistered(context.get())) {
        const IContext& registered = *context;
        throw QMultipleContextException(ShortTypeName(DottedTypeName(typeid(registered))));
    }
    Entry entry{context, {}, {}};
    entry.TypeBoundToken = context->TypeBound().Subscribe([this](TypeKey type) { _typeBound.Raise(type); });
    entry.ObjectInitializedToken =
        context->ObjectInitialized().Subscribe([this](IQInitialize& obj) { _objectInitialized.Raise(obj); });
    // Stored before its types are raised, so a handler that asks for an instance can already find
    // this context.
    _contexts.push_back(std::move(entry));
    // Waits that started before the context existed see its services now.
    for (TypeKey type : context->GetBoundTypes()) _typeBound.Raise(type);
}

bool GlobalContext::UnregisterContext(const std::shared_ptr<IContext>& context) {
    if (!context) throw ArgumentNullException("context");
    auto it = std::find_if(_contexts.begin(), _contexts.end(),
                           [&](const Entry& entry) { return entry.Context.get() == context.get(); });
    if (it == _contexts.end()) return false;
    // Moved out first, so the list no longer shows the context while its tokens are released.
    Entry entry = std::move(*it);
    _contexts.erase(it);
    entry.TypeBoundToken.Reset();
    entry.ObjectInitializedToken.Reset();
    return true;
}

bool GlobalContext::IsContextRegistered(const IContext* context) const {
    return std::any_of(_contexts.begin(), _contexts.end(),
                       [&](const Entry& entry) { return entry.Context.get() == context; });
}

void GlobalContext::Keep(std::shared_ptr<IContextCallback> wait) {
    if (_waits.size() >= _pruneAt) {
        std::erase_if(_waits, [](const auto& kept) { return kept->IsFinished(); });
        // The next sweep waits until the list doubles: 20 survivors set it to 40, and few or none
        // to 16. This keeps the cost per added wait low.
        _pruneAt = std::max<std::size_t>(16, _waits.size() * 2);
    }
    _waits.push_back(std::move(wait));
}

}  // namespace Quillfern::Core
