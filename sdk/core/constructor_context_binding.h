#pragma once
// Constructor bindings: build an instance once its constructor arguments are
// bound (initialised or not) somewhere in the global context, then bind it
// into a context under every type asked for.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/delegate_context_callback.h"
#include "sdk/core/i_context.h"
#include "sdk/core/i_stoppable.h"
#include "sdk/core/object_ref.h"

namespace Quillfern::Core {

// Receives the built instance.
using ResultDelegate = std::function<void(const ObjectRef&)>;

// Collects the constructor arguments of one type and builds it.
class ConstructorResolver final : public IStoppable, public std::enable_shared_from_this<ConstructorResolver> {
    QF_TYPE(ConstructorResolver, IStoppable);
    // Chooses the constructor (see ContextBase::Bind with argument types);
    // throws ArgumentException when there is no fitting public constructor.
    ConstructorResolver(IContext& argumentContext, TypeKey targetType,
                        const std::optional<std::vector<TypeKey>>& argTypes, ResultDelegate onResolved);

    // Asks for every argument and waits for the missing ones; builds at once
    // when nothing is missing.
    void Start();
    void Stop() override;

private:
    void Build(const std::vector<ObjectRef>& args);

    IContext* _context;
    const ConstructorInfo* _constructor = nullptr;
    // Collects the arguments: one slot and one wait per missing argument.
    std::shared_ptr<DelegateContextCallback> _arguments;
    TypeKey _targetType;
    ResultDelegate _onResolved;
};

class ConstructorContextBinding final : public IContextBinding,
                                        public std::enable_shared_from_this<ConstructorContextBinding> {
    QF_TYPE(ConstructorContextBinding, IContextBinding);
    ConstructorContextBinding(IOpenContext& context, IContext& argumentContext, TypeKey type,
                              std::optional<std::vector<TypeKey>> argTypes);

    // Chooses the constructor (throwing ArgumentException when none fits)
    // and starts collecting its arguments; may bind at once.
    void Start();
    // Before the instance exists the type joins the list; afterwards the
    // instance is bound under it at once. Throws ArgumentException
    // "{0} is not instanceOfType {1}" for a type the instance is not.
    IContextBinding& As(TypeKey type) override;
    using IContextBinding::As;
    void Stop() override;

    [[nodiscard]] const ObjectRef& Target() const { return _target; }

private:
    void OnInstance(const ObjectRef& obj);
    void BindAs(TypeKey type);

    IOpenContext* _context;
    IContext* _argumentContext;
    std::optional<std::vector<TypeKey>> _argTypes;
    std::vector<TypeKey> _targetTypes;
    ObjectRef _target;
    std::shared_ptr<ConstructorResolver> _resolver;
};

// A binding of a ready instance: bound under its runtime type at
// construction, under further types by As.
class ContextBinding final : public IContextBinding {
    QF_TYPE(ContextBinding, IContextBinding);
    ContextBinding(IOpenContext& context, const ObjectRef& obj);
    IContextBinding& As(TypeKey type) override;
    using IContextBinding::As;
    void Stop() override {}

private:
    IOpenContext* _context;
    ObjectRef _target;
};

}  // namespace Quillfern::Core
