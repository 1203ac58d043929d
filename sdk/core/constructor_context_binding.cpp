/*
 * Builds objects by constructor injection and binds them into a context. ConstructorContextBinding
 * starts a ConstructorResolver, which picks a constructor, waits through a DelegateContextCallback
 * for its arguments and hands the new instance back to OnInstance for binding. Each callback holds
 * a weak pointer to its owner, so the resolver and the constructor binding must be owned by a
 * shared_ptr before Start, or the result is lost.
 */
#include "sdk/core/constructor_context_binding.h"

#include <utility>

#include "sdk/core/exceptions.h"

namespace Quillfern::Core {
namespace {

// No list means the parameterless constructor, an empty list means the sole constructor whatever
// it takes, and a filled list must match exactly and in order. With constructors () and (A), no
// list picks (), an empty list throws and {A} picks the second. The resolver keeps the address of
// the result, so it must refer into the type's own list.
const ConstructorInfo& ChooseConstructor(TypeKey type, const std::optional<std::vector<TypeKey>>& argTypes) {
    const std::vector<ConstructorInfo>& constructors = type.Info().Constructors();
    if (!argTypes.has_value()) {
        for (const ConstructorInfo& constructor : constructors) {
            if (constructor.ArgTypes.empty()) return constructor;
        }
        throw ArgumentException(type.FullName() + " has no parameterless constructor");
    }
    if (argTypes->empty()) {
        if (constructors.empty()) throw ArgumentException(type.FullName() + " has no public constructors");
        if (constructors.size() > 1) throw ArgumentException(type.FullName() + " has multiple public constructors");
        return constructors.front();
    }
    for (const ConstructorInfo& constructor : constructors) {
        if (constructor.ArgTypes == *argTypes) return constructor;
    }
    throw ArgumentException(type.FullName() + " has no public constructor taking the given argument types");
}

void CheckInstanceOf(const ObjectRef& obj, TypeKey type) {
    if (!obj.Is(type)) {
        throw ArgumentException(obj.RuntimeType().FullName() + " is not instanceOfType " + type.FullName());
    }
}

}  // namespace

ConstructorResolver::ConstructorResolver(IContext& argumentContext, TypeKey targetType,
                                         const std::optional<std::vector<TypeKey>>& argTypes, ResultDelegate onResolved)
    : _context(&argumentContext),
      _constructor(&ChooseConstructor(targetType, argTypes)),
      _targetType(targetType),
      _onResolved(std::move(onResolved)) {}

void ConstructorResolver::Start() {
    if (_arguments || !_onResolved) return;
    // A strong pointer here would form a cycle, as the resolver owns the collector that owns this
    // lambda.
    std::weak_ptr<ConstructorResolver> weak = weak_from_this();
    // An argument counts as available once bound, initialised or not.
    _arguments = std::make_shared<DelegateContextCallback>(
        *_context, _constructor->ArgTypes,
        [weak](const std::vector<ObjectRef>& args) {
            if (auto self = weak.lock()) self->Build(args);
        },
        true);
    // Start may call back at once, and the callback may release the resolver; the local copy keeps
    // the collector alive until Start returns.
    std::shared_ptr<DelegateContextCallback> arguments = _arguments;
    arguments->Start();
}

void ConstructorResolver::Build(const std::vector<ObjectRef>& args) {
    if (!_onResolved) return;
    // The delegate is taken out before anything is created, so a nested or repeated call cannot
    // build a second instance. If Create throws, this resolver does not try again.
    ResultDelegate done = std::move(_onResolved);
    _onResolved = nullptr;
    ObjectRef instance = _constructor->Create(args);
    done(instance);
}

void ConstructorResolver::Stop() {
    _onResolved = nullptr;
    if (_arguments) _arguments->Stop();
}

ConstructorContextBinding::ConstructorContextBinding(IOpenContext& context, IContext& argumentContext, TypeKey type,
                                                     std::optional<std::vector<TypeKey>> argTypes)
    : _context(&context), _argumentContext(&argumentContext), _argTypes(std::move(argTypes)) {
    _targetTypes.reserve(2);
    _targetTypes.push_back(type);
}

void ConstructorContextBinding::Start() {
    if (_resolver) return;
    std::weak_ptr<ConstructorContextBinding> weak = weak_from_this();
    _resolver = std::make_shared<ConstructorResolver>(*_argumentContext, _targetTypes.front(), _argTypes,
                                                      [weak](const ObjectRef& obj) {
                                                          if (auto self = weak.lock()) self->OnInstance(obj);
                                                      });
    std::shared_ptr<ConstructorResolver> resolver = _resolver;
    resolver->Start();
}

IContextBinding& ConstructorContextBinding::As(TypeKey type) {
    // While the instance is pending, a type it does not fit goes unnoticed here; the exception
    // comes later, from OnInstance.
    if (!_target) {
        _targetTypes.push_back(type);
    } else {
        BindAs(type);
    }
    return *this;
}

void ConstructorContextBinding::BindAs(TypeKey type) {
    CheckInstanceOf(_target, type);
    _context->Bind(type, _target);
}

void ConstructorContextBinding::OnInstance(const ObjectRef& obj) {
    // Set before binding, so an As called from a listener during the loop binds directly instead
    // of joining a list already taken.
    _target = obj;
    std::vector<TypeKey> types = std::move(_targetTypes);
    _targetTypes.clear();
    // The constructed type itself is bound last.
    for (std::size_t i = types.size(); i-- > 0;) BindAs(types[i]);
}

void ConstructorContextBinding::Stop() {
    // Cancels a pending build; types already bound stay in the context.
    if (_resolver) _resolver->Stop();
    _targetTypes.clear();
}

ContextBinding::ContextBinding(IOpenContext& context, const ObjectRef& obj) : _context(&context), _target(obj) {
    _context->Bind(obj.RuntimeType(), obj);
}

IContextBinding& ContextBinding::As(TypeKey type) {
    CheckInstanceOf(_target, type);
    _context->Bind(type, _target);
    return *this;
}

}  // namespace Quillfern::Core
