#pragma once
// ContextBindings: the binding operations of a context owner (component and
// data-asset contexts), forwarded to the ContextBase it owns.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sdk/core/context_base.h"

namespace Quillfern::Core {

class ContextBindings {
public:
    explicit ContextBindings(GlobalContext& global) : _bindingTarget(std::make_shared<ContextBase>(global)) {}

    template <typename T, typename U>
    void Bind(std::shared_ptr<U> obj) {
        _bindingTarget->Bind<T>(std::move(obj));
    }
    void Bind(TypeKey type, const ObjectRef& obj) { _bindingTarget->Bind(type, obj); }
    std::shared_ptr<IContextBinding> Bind(TypeKey type, std::optional<std::vector<TypeKey>> argTypes) {
        return _bindingTarget->Bind(type, std::move(argTypes));
    }
    template <typename T>
    std::shared_ptr<IContextBinding> Bind(std::optional<std::vector<TypeKey>> argTypes) {
        return _bindingTarget->Bind<T>(std::move(argTypes));
    }
    template <typename T>
    void BindLazy(std::function<std::shared_ptr<T>()> factory) {
        _bindingTarget->BindLazy<T>(std::move(factory));
    }
    template <typename T>
    void BindLazy() {
        _bindingTarget->BindLazy<T>();
    }
    template <typename T, typename U>
    void BindWithImplementation(std::shared_ptr<U> obj) {
        _bindingTarget->BindWithImplementation<T>(std::move(obj));
    }

protected:
    [[nodiscard]] const std::shared_ptr<ContextBase>& BindingTarget() const { return _bindingTarget; }

private:
    std::shared_ptr<ContextBase> _bindingTarget;
};

}  // namespace Quillfern::Core
