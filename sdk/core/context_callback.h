#pragma once
// One-shot waits for one exact type key in one context: they deliver the
// object once it is bound there and, unless only binding was asked for, once
// it reports itself initialised. Delivery is synchronous: inside the call that
// starts the wait when the object is already ready, else inside the later
// bind, registration or SetInitialized that makes it ready.
//
// Ownership: a wait is held by whoever started it (a context, a resolver, or
// the global context for AddCallback); the subscriptions it makes hold it only
// weakly. The waited-on context must outlive the wait or stop it first.

#include <functional>
#include <memory>
#include <utility>

#include "sdk/core/event.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/i_context.h"
#include "sdk/core/i_stoppable.h"
#include "sdk/core/object_ref.h"

namespace Quillfern::Core {

// Marks the context callbacks; IsFinished answers whether the wait delivered
// or was stopped (both final).
class IContextCallback : public IStoppable {
    QF_TYPE(IContextCallback, IStoppable);
    [[nodiscard]] virtual bool IsFinished() const = 0;
};

class ContextCallbackBase : public IContextCallback, public std::enable_shared_from_this<ContextCallbackBase> {
    QF_TYPE(ContextCallbackBase, IContextCallback);
    ~ContextCallbackBase() override;
    ContextCallbackBase(const ContextCallbackBase&) = delete;
    ContextCallbackBase& operator=(const ContextCallbackBase&) = delete;

    // Begins the wait. The object must be owned by a std::shared_ptr.
    void Start();
    void Stop() override;
    // Finishes the wait with `obj` directly.
    void ObjectReady(const ObjectRef& obj);
    [[nodiscard]] bool IsFinished() const override { return _isFinished; }
    [[nodiscard]] TypeKey Type() const { return _type; }

protected:
    ContextCallbackBase(IContext& context, TypeKey type, bool onlyBind);
    virtual void OnStopResolving() = 0;
    virtual void OnObjectReady(const ObjectRef& obj) = 0;

private:
    void OnTypeBound(TypeKey type);
    void OnFound(const ObjectRef& obj);
    void OnObjectInitialized();
    void Unsubscribe();

    TypeKey _type;
    bool _onlyBind;
    IContext* _context;
    ObjectRef _obj;
    Subscription _contextToken;
    Subscription _objToken;
    bool _contextSubscribed = false;
    bool _objSubscribed = false;
    bool _isFinished = false;
};

// Delivers the untyped object to its callback once.
class ContextCallback final : public ContextCallbackBase {
    QF_TYPE(ContextCallback, ContextCallbackBase);
    using Callback = std::function<void(const ObjectRef&)>;
    ContextCallback(IContext& context, TypeKey type, bool onlyBind, Callback callback)
        : ContextCallbackBase(context, type, onlyBind), _callback(std::move(callback)) {}

protected:
    void OnStopResolving() override { _callback = nullptr; }
    void OnObjectReady(const ObjectRef& obj) override {
        Callback callback = std::move(_callback);
        _callback = nullptr;
        if (callback) callback(obj);
    }

private:
    Callback _callback;
};

// Waits for the type key of T and delivers the object as a T.
template <typename T>
class ContextCallbackOf final : public ContextCallbackBase {
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;
    ContextCallbackOf(IContext& context, bool onlyBind, Callback callback)
        : ContextCallbackBase(context, TypeOf<T>(), onlyBind), _callback(std::move(callback)) {}

protected:
    void OnStopResolving() override { _callback = nullptr; }
    void OnObjectReady(const ObjectRef& obj) override {
        Callback callback = std::move(_callback);
        _callback = nullptr;
        std::shared_ptr<T> typed = obj.template As<T>();
        if (obj && !typed) {
            throw InvalidCastException(obj.ToString() + " cannot be converted to " + TypeOf<T>().FullName());
        }
        if (callback) callback(std::move(typed));
    }

private:
    Callback _callback;
};

}  // namespace Quillfern::Core
