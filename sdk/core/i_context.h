#pragma once
// Context interfaces: a registry of objects keyed by type.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/i_stoppable.h"
#include "sdk/core/object_ref.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Core {

// Handler of `TypeBound`: receives the type key just bound.
using QTypeBound = std::function<void(TypeKey)>;
using TypeBoundEvent = Event<TypeKey>;

class IContext {
    QF_TYPE(IContext);
    virtual ~IContext() = default;
    // Raised with each member that finished initialising.
    virtual InitializedEvent& ObjectInitialized() = 0;
    // Raised with each type key newly bound.
    virtual TypeBoundEvent& TypeBound() = 0;
    // Every bound type key (a snapshot).
    [[nodiscard]] virtual std::vector<TypeKey> GetBoundTypes() = 0;
    // The instance bound under `type`, or null (TryGetInstanceOfType's answer).
    virtual ObjectRef GetInstanceOfType(TypeKey type) {
        ObjectRef obj;
        TryGetInstanceOfType(type, obj);
        return obj;
    }
    // True with the instance, or false with null.
    virtual bool TryGetInstanceOfType(TypeKey type, ObjectRef& obj) = 0;

    // Typed lookup: the instance bound under T, or null.
    template <typename T>
    std::shared_ptr<T> GetInstance() {
        ObjectRef obj;
        return TryGetInstanceOfType(TypeOf<T>(), obj) ? obj.template As<T>() : nullptr;
    }
};

class IOpenContext : public IContext {
    QF_TYPE(IOpenContext, IContext);
    // Binds `obj` under `type` (it must be an instance of it).
    virtual void Bind(TypeKey type, const ObjectRef& obj) = 0;
};

// The handle of a binding: binds the same instance under further types.
class IContextBinding : public IStoppable {
    QF_TYPE(IContextBinding, IStoppable);
    virtual IContextBinding& As(TypeKey type) = 0;
    template <typename T>
    IContextBinding& As() {
        return As(TypeOf<T>());
    }
};

}  // namespace Quillfern::Core
