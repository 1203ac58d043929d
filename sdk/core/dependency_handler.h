#pragma once
// Dependency handlers: one-shot waits for one dependency, used by the
// dependency resolver. Both kinds must be owned by a std::shared_ptr.

#include <functional>
#include <memory>

#include "sdk/core/context_callback.h"
#include "sdk/core/i_context.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/i_stoppable.h"
#include "sdk/core/object_ref.h"

namespace Quillfern::Core {

class IDependencyHandler;

// Receives the handler that finished and the object it waited for.
using DependencyHandlerResolvedDelegate = std::function<void(IDependencyHandler&, const ObjectRef&)>;
// Receives an object that became available.
using DependencyResolved = std::function<void(const ObjectRef&)>;

class IDependencyHandler : public IStoppable {
    QF_TYPE(IDependencyHandler, IStoppable);
    // Starts the wait; `callback` runs once when the dependency is there.
    virtual void Resolve(DependencyHandlerResolvedDelegate callback) = 0;
    [[nodiscard]] virtual TypeKey Type() const = 0;
};

// Waits for a type in a context: bound (onlyBinding) or bound and
// initialised.
class ContextDependency final : public IDependencyHandler, public std::enable_shared_from_this<ContextDependency> {
    QF_TYPE(ContextDependency, IDependencyHandler);
    // Throws ArgumentNullException("type") for a null type.
    ContextDependency(IContext& context, TypeKey type, bool onlyBinding);
    // Searches the process's global context.
    ContextDependency(TypeKey type, bool onlyBinding);

    void Resolve(DependencyHandlerResolvedDelegate callback) override;
    void Stop() override;
    [[nodiscard]] TypeKey Type() const override { return _type; }

private:
    void OnDelivered(const ObjectRef& obj);

    TypeKey _type;
    IContext* _context;
    DependencyHandlerResolvedDelegate _callback;
    std::shared_ptr<ContextCallback> _contextCallback;
    bool _onlyBinding;
};

// Waits for a known object to report itself initialised.
class QInitializeDependency final : public IDependencyHandler,
                                    public std::enable_shared_from_this<QInitializeDependency> {
    QF_TYPE(QInitializeDependency, IDependencyHandler);
    // The type key is the object's runtime type. Throws ArgumentNullException
    // (no parameter name) for a null object.
    explicit QInitializeDependency(const ObjectRef& dependency);
    // Throws ArgumentNullException "dependency" / "type", and
    // ArgumentException "{0} is not an instance of type: {1}" when the object
    // is not a `type` or does not implement the start protocol.
    QInitializeDependency(const ObjectRef& dependency, TypeKey type);

    void Resolve(DependencyHandlerResolvedDelegate callback) override;
    void Stop() override;
    [[nodiscard]] TypeKey Type() const override { return _type; }

private:
    ObjectRef _dependency;
    DependencyHandlerResolvedDelegate _callback;
    TypeKey _type;
    Subscription _token;
    bool _subscribed = false;
};

}  // namespace Quillfern::Core
