#include "sdk/core/context_callback.h"

namespace Quillfern::Core {

ContextCallbackBase::ContextCallbackBase(IContext& context, TypeKey type, bool onlyBind)
    : _type(type), _onlyBind(onlyBind), _context(&context) {}

ContextCallbackBase::~ContextCallbackBase() {
    Unsubscribe();
}

void ContextCallbackBase::Start() {
    if (_isFinished || _contextSubscribed || _objSubscribed) return;
    ObjectRef obj;
    if (_context->TryGetInstanceOfType(_type, obj)) {
        OnFound(obj);
        return;
    }
    std::weak_ptr<ContextCallbackBase> weak = weak_from_this();
    _contextSubscribed = true;
    _contextToken = _context->TypeBound().Subscribe([weak](TypeKey bound) {
        if (auto self = weak.lock()) self->OnTypeBound(bound);
    });
}

void ContextCallbackBase::OnTypeBound(TypeKey type) {
    if (!_contextSubscribed || type != _type) return;
    ObjectRef obj = _context->GetInstanceOfType(_type);
    // A lazy factory may yield nothing; the type is then still not there,
    // so the wait goes on instead of delivering a null object.
    if (!obj) return;
    _contextToken.Reset();
    _contextSubscribed = false;
    OnFound(obj);
}

void ContextCallbackBase::OnFound(const ObjectRef& obj) {
    IQInitialize* init = obj.AsInitialize();
    if (!_onlyBind && init != nullptr && !init->IsInitialized()) {
        _obj = obj;
        std::weak_ptr<ContextCallbackBase> weak = weak_from_this();
        _objSubscribed = true;
        _objToken = init->Initialized().Subscribe([weak](IQInitialize& /*unused*/) {
            if (auto self = weak.lock()) self->OnObjectInitialized();
        });
        return;
    }
    ObjectReady(obj);
}

void ContextCallbackBase::OnObjectInitialized() {
    if (!_objSubscribed) return;
    ObjectRef obj = _obj;
    Unsubscribe();
    ObjectReady(obj);
}

void ContextCallbackBase::ObjectReady(const ObjectRef& obj) {
    if (_isFinished) return;
    Unsubscribe();
    _isFinished = true;
    OnObjectReady(obj);
}

void ContextCallbackBase::Stop() {
    if (_isFinished) return;
    Unsubscribe();
    _isFinished = true;
    OnStopResolving();
}

void ContextCallbackBase::Unsubscribe() {
    if (_contextSubscribed) {
        _contextToken.Reset();
        _contextSubscribed = false;
    }
    if (_objSubscribed) {
        _objToken.Reset();
        _objSubscribed = false;
    }
    _obj = nullptr;
}

}  // namespace Quillfern::Core
