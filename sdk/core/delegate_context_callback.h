#pragma once
// DelegateContextCallback: calls a handler once every one of its parameter
// types is available in a context. Handlers are callables taking one
// std::shared_ptr<T> per needed type:
//
//     global.AddCallback([](std::shared_ptr<IAds> ads, std::shared_ptr<IStore> store) { ... });
//
// Must be owned by a std::shared_ptr.

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/core/dependency_handler.h"
#include "sdk/core/i_context.h"
#include "sdk/core/i_stoppable.h"

namespace Quillfern::Core {

class DelegateContextCallback final : public IContextCallback,
                                      public std::enable_shared_from_this<DelegateContextCallback> {
    QF_TYPE(DelegateContextCallback, IContextCallback);
    using Invoker = std::function<void(const std::vector<ObjectRef>&)>;

    DelegateContextCallback(IContext& context, std::vector<TypeKey> parameterTypes, Invoker target, bool onlyBind);

    // Fills what is available now and waits for the rest; the handler runs
    // (at most once) as soon as nothing is missing, possibly inside Start.
    void Start();
    void Stop() override;
    [[nodiscard]] bool IsFinished() const override { return !_target; }

private:
    void OnResolved(IDependencyHandler& handler, const ObjectRef& obj);
    void InvokeWhenComplete();

    std::vector<TypeKey> _types;
    std::vector<std::shared_ptr<IDependencyHandler>> _dependencyHandlers;
    std::vector<ObjectRef> _argsValues;
    std::size_t _count = 0;
    Invoker _target;
    IContext* _context;
    bool _onlyBind;
};

namespace Detail {

template <typename T>
struct SharedPtrElement;
template <typename T>
struct SharedPtrElement<std::shared_ptr<T>> {
    using Type = T;
};

template <typename... A>
struct ParameterTraits {
    using Args = std::tuple<typename SharedPtrElement<std::remove_cvref_t<A>>::Type...>;
    static constexpr std::size_t Count = sizeof...(A);
};

template <typename F>
struct HandlerTraits : HandlerTraits<decltype(&std::remove_cvref_t<F>::operator())> {};
template <typename C, typename R, typename... A>
struct HandlerTraits<R (C::*)(A...) const> : ParameterTraits<A...> {};
template <typename C, typename R, typename... A>
struct HandlerTraits<R (C::*)(A...)> : ParameterTraits<A...> {};
template <typename R, typename... A>
struct HandlerTraits<R (*)(A...)> : ParameterTraits<A...> {};

template <typename F, typename... T, std::size_t... I>
void InvokeHandler(F& handler, const std::vector<ObjectRef>& args, std::tuple<T...>* /*unused*/,
                   std::index_sequence<I...> /*unused*/) {
    handler(args[I].template As<T>()...);
}

template <typename... T>
std::vector<TypeKey> TupleKeys(std::tuple<T...>* /*unused*/) {
    return {TypeOf<T>()...};
}

}  // namespace Detail

// Builds the delegate callback for `handler` (not yet started).
template <typename F>
std::shared_ptr<DelegateContextCallback> MakeDelegateContextCallback(IContext& context, F handler, bool onlyBind) {
    using Traits = Detail::HandlerTraits<F>;
    using Args = typename Traits::Args;
    std::vector<TypeKey> types = Detail::TupleKeys(static_cast<Args*>(nullptr));
    auto invoker = [handler = std::move(handler)](const std::vector<ObjectRef>& args) mutable {
        Detail::InvokeHandler(handler, args, static_cast<Args*>(nullptr), std::make_index_sequence<Traits::Count>{});
    };
    return std::make_shared<DelegateContextCallback>(context, std::move(types), std::move(invoker), onlyBind);
}

}  // namespace Quillfern::Core
