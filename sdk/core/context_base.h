#pragma once
// ContextBase: a registry keyed by type holding at most one instance per
// type. It creates lazily bound services on first lookup, builds services by
// constructor injection once their arguments are bound somewhere, and starts
// every bound IQInitialize member once it is initialised itself (each after
// the types its class declares with QF_DEPENDENCIES are bound and initialised
// in the global context).
//
//     auto context = std::make_shared<ContextBase>();
//     context->Bind<IAds>(std::make_shared<AdsManager>());
//     context->BindLazy<Clock>();
//     context->BindWithImplementation<IStore>(store);   // as IStore and as its class
//     context->Bind<Game>(std::vector<TypeKey>{})->As<IGame>();  // constructor binding
//     context->Initialize();
//
// Main thread only; its events may be subscribed to from any thread.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/global_context.h"
#include "sdk/core/i_context.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/i_stoppable.h"
#include "sdk/core/object_ref.h"

namespace Quillfern::Core {

class ContextBase : public IOpenContext, public IQUnload, public IQInitialize {
    QF_TYPE(ContextBase, IOpenContext, IQUnload, IQInitialize);
    using LazyFactory = std::function<ObjectRef()>;

    // Dependencies and constructor arguments are sought in `global`.
    explicit ContextBase(GlobalContext& global = GlobalContext::Process());
    ~ContextBase() override;
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;

    // Binds `obj` under `type`. Throws ArgumentException "obj is not instance
    // of type: {0}" when it is not one, ArgumentNullException("obj") for
    // null and QMultipleInstanceException (full name) when `type` is bound
    // already. Ignored once unloaded.
    void Bind(TypeKey type, const ObjectRef& obj) override;

    // Binds `obj` under T.
    template <typename T, typename U>
    void Bind(std::shared_ptr<U> obj) {
        static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>, "the object must be a T");
        (void)TypeOf<U>();
        BindInstance(TypeOf<T>(), ObjectRef::From(std::shared_ptr<T>(std::move(obj))), true);
    }

    // Binds `obj` under T and, when its runtime class differs, under that.
    template <typename T, typename U>
    void BindWithImplementation(std::shared_ptr<U> obj) {
        static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>, "the object must be a T");
        (void)TypeOf<U>();
        BindWithImplementation(TypeOf<T>(), ObjectRef::From(std::shared_ptr<T>(std::move(obj))));
    }
    void BindWithImplementation(TypeKey type, const ObjectRef& obj);

    // Registers a factory for T, called on the first lookup. Throws
    // ArgumentNullException("getInstance") for an empty factory and
    // QMultipleInstanceException when T is bound or lazily bound already.
    template <typename T>
    void BindLazy(std::function<std::shared_ptr<T>()> factory) {
        if (!factory) throw ArgumentNullException("getInstance");
        BindLazy(TypeOf<T>(), [factory = std::move(factory)] { return ObjectRef::From(factory()); });
    }
    // Registers T for creation through its parameterless constructor.
    template <typename T>
    void BindLazy() {
        static_assert(std::is_default_constructible_v<T>, "BindLazy<T>() needs a parameterless constructor");
        BindLazy(TypeOf<T>(), [] { return ObjectRef::From(std::make_shared<T>()); });
    }
    void BindLazy(TypeKey type, LazyFactory factory);

    // Constructor binding of `type`: builds it once its constructor arguments
    // are bound in the global context, then binds it (under the types added
    // with As, then under `type`). argTypes: nullopt = the parameterless
    // constructor; empty = the one public constructor (ArgumentException
    // "{0} has no public constructors" / "{0} has multiple public
    // constructors"); else the constructor taking exactly those types.
    std::shared_ptr<IContextBinding> Bind(TypeKey type, std::optional<std::vector<TypeKey>> argTypes);
    template <typename T>
    std::shared_ptr<IContextBinding> Bind(std::optional<std::vector<TypeKey>> argTypes) {
        return Bind(TypeOf<T>(), std::move(argTypes));
    }

    InitializedEvent& ObjectInitialized() override { return _objectInitialized; }
    TypeBoundEvent& TypeBound() override { return _typeBound; }
    // The keys of the instance map in binding order, then the lazily bound
    // keys (a lazily bound type already created appears twice).
    [[nodiscard]] std::vector<TypeKey> GetBoundTypes() override;
    using IContext::GetInstanceOfType;
    bool TryGetInstanceOfType(TypeKey type, ObjectRef& obj) override;

    [[nodiscard]] bool IsUnloaded() const override { return _isUnloaded; }
    // Unloads the IQUnload members, stops pending waits and forgets members
    // and lazy bindings; lookups answer not found afterwards. Does nothing
    // unless initialised and not yet unloaded.
    void Unload() override;
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    InitializedEvent& Initialized() override { return _initialized; }
    // Starts every member bound so far, in binding order; members bound later
    // start as they are bound. Raises Initialized with the context.
    void Initialize() override;

    [[nodiscard]] GlobalContext& Global() const { return *_global; }

private:
    struct Member {
        IQInitialize* Initialize;
        ObjectRef Object;
    };

    void BindInstance(TypeKey type, const ObjectRef& obj, bool newBinding);
    void StartMember(IQInitialize* member, const ObjectRef& obj);

    GlobalContext* _global;
    std::vector<Member> _initializes;
    std::unordered_set<const IQInitialize*> _initializeSet;
    std::unordered_map<TypeKey, LazyFactory, TypeKeyHash> _lazy;
    std::vector<TypeKey> _lazyOrder;
    std::unordered_map<TypeKey, ObjectRef, TypeKeyHash> _map;
    std::vector<TypeKey> _mapOrder;
    std::vector<std::pair<IQUnload*, ObjectRef>> _unloads;
    std::vector<std::shared_ptr<IStoppable>> _stoppables;
    bool _isInitialized = false;
    bool _isUnloaded = false;
    InitializedEvent _initialized;
    InitializedEvent _objectInitialized;
    TypeBoundEvent _typeBound;
    std::vector<Subscription> _memberSubscriptions;
};

}  // namespace Quillfern::Core
