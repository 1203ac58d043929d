#include "sdk/core/delegate_context_callback.h"

namespace Quillfern::Core {

DelegateContextCallback::DelegateContextCallback(IContext& context, std::vector<TypeKey> parameterTypes, Invoker target,
                                                 bool onlyBind)
    : _types(std::move(parameterTypes)),
      _dependencyHandlers(_types.size()),
      _argsValues(_types.size()),
      _count(_types.size()),
      _target(std::move(target)),
      _context(&context),
      _onlyBind(onlyBind) {}

void DelegateContextCallback::Start() {
    if (!_target) return;
    std::shared_ptr<DelegateContextCallback> keep = shared_from_this();
    std::weak_ptr<DelegateContextCallback> weak = keep;
    for (std::size_t i = 0; i < _types.size() && _target; ++i) {
        ObjectRef obj = _context->GetInstanceOfType(_types[i]);
        // An initialisable object goes through a wait even when it is
        // initialised already, so the mode decides.
        if (obj && (_onlyBind || obj.AsInitialize() == nullptr)) {
            _argsValues[i] = obj;
            --_count;
            continue;
        }
        auto handler = std::make_shared<ContextDependency>(*_context, _types[i], _onlyBind);
        _dependencyHandlers[i] = handler;
        handler->Resolve([weak](IDependencyHandler& done, const ObjectRef& found) {
            if (auto self = weak.lock()) self->OnResolved(done, found);
        });
    }
    InvokeWhenComplete();
}

void DelegateContextCallback::OnResolved(IDependencyHandler& handler, const ObjectRef& obj) {
    for (std::size_t i = 0; i < _dependencyHandlers.size(); ++i) {
        if (_dependencyHandlers[i].get() == &handler && !_argsValues[i]) {
            _argsValues[i] = obj;
            --_count;
            break;
        }
    }
    InvokeWhenComplete();
}

void DelegateContextCallback::InvokeWhenComplete() {
    if (!_target || _count != 0) return;
    Invoker target = std::move(_target);
    std::vector<ObjectRef> args = std::move(_argsValues);
    Stop();
    target(args);
}

void DelegateContextCallback::Stop() {
    _target = nullptr;
    _argsValues.clear();
    std::vector<std::shared_ptr<IDependencyHandler>> handlers = std::move(_dependencyHandlers);
    _dependencyHandlers.clear();
    for (const auto& handler : handlers) {
        if (handler) handler->Stop();
    }
}

}  // namespace Quillfern::Core
