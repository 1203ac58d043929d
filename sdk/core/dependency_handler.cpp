#include "sdk/core/dependency_handler.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/global_context.h"

namespace Quillfern::Core {

ContextDependency::ContextDependency(IContext& context, TypeKey type, bool onlyBinding)
    : _type(type), _context(&context), _onlyBinding(onlyBinding) {
    if (!type) throw ArgumentNullException("type");
}

ContextDependency::ContextDependency(TypeKey type, bool onlyBinding)
    : ContextDependency(GlobalContext::Process(), type, onlyBinding) {}

void ContextDependency::Resolve(DependencyHandlerResolvedDelegate callback) {
    if (_context == nullptr) return;  // stopped: final
    _callback = std::move(callback);
    std::weak_ptr<ContextDependency> weak = weak_from_this();
    _contextCallback = std::make_shared<ContextCallback>(*_context, _type, _onlyBinding, [weak](const ObjectRef& obj) {
        if (auto self = weak.lock()) self->OnDelivered(obj);
    });
    // Keep the inner wait alive across a synchronous delivery.
    std::shared_ptr<ContextCallback> wait = _contextCallback;
    wait->Start();
}

void ContextDependency::OnDelivered(const ObjectRef& obj) {
    DependencyHandlerResolvedDelegate callback = std::move(_callback);
    _callback = nullptr;
    Stop();
    if (callback) callback(*this, obj);
}

void ContextDependency::Stop() {
    _context = nullptr;
    if (!_callback && !_contextCallback) return;
    _callback = nullptr;
    if (_contextCallback) {
        std::shared_ptr<ContextCallback> wait = std::move(_contextCallback);
        wait->Stop();
    }
}

QInitializeDependency::QInitializeDependency(const ObjectRef& dependency)
    : _dependency(dependency), _type(dependency.RuntimeType()) {
    if (!dependency) throw ArgumentNullException();
    if (dependency.AsInitialize() == nullptr) {
        throw ArgumentException(dependency.ToString() +
                                " is not an instance of type: " + TypeOf<IQInitialize>().FullName());
    }
}

QInitializeDependency::QInitializeDependency(const ObjectRef& dependency, TypeKey type)
    : _dependency(dependency), _type(type) {
    if (!dependency) throw ArgumentNullException("dependency");
    if (!type) throw ArgumentNullException("type");
    if (!dependency.Is(type) || dependency.AsInitialize() == nullptr) {
        throw ArgumentException(dependency.ToString() + " is not an instance of type: " + type.FullName());
    }
}

void QInitializeDependency::Resolve(DependencyHandlerResolvedDelegate callback) {
    IQInitialize* init = _dependency.AsInitialize();
    if (init == nullptr || _subscribed) return;
    if (init->IsInitialized()) {
        ObjectRef obj = _dependency;
        callback(*this, obj);
        return;
    }
    _callback = std::move(callback);
    std::weak_ptr<QInitializeDependency> weak = weak_from_this();
    _subscribed = true;
    _token = init->Initialized().Subscribe([weak](IQInitialize& /*unused*/) {
        auto self = weak.lock();
        if (!self || !self->_subscribed) return;
        ObjectRef obj = self->_dependency;
        DependencyHandlerResolvedDelegate done = std::move(self->_callback);
        self->Stop();
        if (done) done(*self, obj);
    });
}

void QInitializeDependency::Stop() {
    if (_subscribed) {
        _token.Reset();
        _subscribed = false;
    }
    _callback = nullptr;
    _dependency = nullptr;
}

}  // namespace Quillfern::Core
