#pragma once
// GlobalContext: the ordered list of registered contexts. Application-wide
// lookups, waits for a type to appear and dependency checks all go through
// it, so a service bound in any registered context is visible to every
// module. Lookups ask the contexts in registration order.
//
// Main thread only, except that its events may be subscribed to from any
// thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "sdk/core/context_callback.h"
#include "sdk/core/delegate_context_callback.h"
#include "sdk/core/i_context.h"

namespace Quillfern::Core {

class GlobalContext final : public IContext {
    QF_TYPE(GlobalContext, IContext);
    GlobalContext() = default;
    ~GlobalContext() override;
    GlobalContext(const GlobalContext&) = delete;
    GlobalContext& operator=(const GlobalContext&) = delete;

    // The process's single global context.
    static GlobalContext& Process();

    InitializedEvent& ObjectInitialized() override { return _objectInitialized; }
    TypeBoundEvent& TypeBound() override { return _typeBound; }
    // The bound types of each context, in registration order.
    [[nodiscard]] std::vector<TypeKey> GetBoundTypes() override;
    // The first non-null answer of the contexts, in registration order.
    using IContext::GetInstanceOfType;
    bool TryGetInstanceOfType(TypeKey type, ObjectRef& obj) override;

    // Appends `context` and replays its bound types through TypeBound.
    // Throws ArgumentNullException("context") for null and
    // QMultipleContextException (the context class's short name) when it is
    // registered already.
    void RegisterContext(std::shared_ptr<IContext> context);
    // Removes `context`; false when it was not registered. Throws
    // ArgumentNullException("context") for null.
    bool UnregisterContext(const std::shared_ptr<IContext>& context);
    [[nodiscard]] bool IsContextRegistered(const IContext* context) const;
    [[nodiscard]] int ContextCount() const { return static_cast<int>(_contexts.size()); }

    // Calls `callback` once with the T bound in any registered context (and
    // initialised, unless onlyBind). The wait is kept alive here until it
    // delivers; the returned handle cancels it.
    template <typename T>
    std::shared_ptr<IStoppable> AddCallback(std::function<void(std::shared_ptr<T>)> callback, bool onlyBind = false) {
        auto wait = std::make_shared<ContextCallbackOf<T>>(*this, onlyBind, std::move(callback));
        Keep(wait);
        wait->Start();
        return wait;
    }

    // Calls `handler` once every one of its std::shared_ptr<T> parameters is
    // available (see DelegateContextCallback).
    template <typename F>
    requires requires { &std::remove_cvref_t<F>::operator(); }
    std::shared_ptr<IStoppable> AddCallback(F handler, bool onlyBind = false) {
        return AddCustomCallback(std::move(handler), onlyBind);
    }
    template <typename F>
    std::shared_ptr<IStoppable> AddCustomCallback(F handler, bool onlyBind) {
        auto wait = MakeDelegateContextCallback(*this, std::move(handler), onlyBind);
        Keep(wait);
        wait->Start();
        return wait;
    }

    // Removes every context and pending wait (for tests that share the
    // process context).
    void Reset();

private:
    struct Entry {
        std::shared_ptr<IContext> Context;
        Subscription TypeBoundToken;
        Subscription ObjectInitializedToken;
    };
    void Keep(std::shared_ptr<IContextCallback> wait);

    InitializedEvent _objectInitialized;
    TypeBoundEvent _typeBound;
    std::vector<Entry> _contexts;
    std::vector<std::shared_ptr<IContextCallback>> _waits;
    std::size_t _pruneAt = 16;
};

}  // namespace Quillfern::Core
