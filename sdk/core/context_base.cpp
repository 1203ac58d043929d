/*
 * Maps each type to one instance, which is bound ready-made, created by a factory on first lookup
 * or built once its constructor arguments exist. Ready and lazily created instances pass through
 * BindInstance, which also records what to start and unload. Initialize starts the recorded
 * members, waiting for declared dependencies through the global context, and Unload ends them and
 * stops pending waits.
 */
#include "sdk/core/context_base.h"

#include <algorithm>

#include "sdk/core/constructor_context_binding.h"
#include "sdk/core/dependency_resolver.h"

namespace Quillfern::Core {

ContextBase::ContextBase(GlobalContext& global) : _global(&global) {}

ContextBase::~ContextBase() {
    // The handlers hold a raw this and members can outlive the context, so the subscriptions go
    // first.
    _memberSubscriptions.clear();
    std::vector<std::shared_ptr<IStoppable>> stoppables = std::move(_stoppables);
    for (const auto& stoppable : stoppables) stoppable->Stop();
}

void ContextBase::Bind(TypeKey type, const ObjectRef& obj) {
    if (obj && !obj.Is(type)) throw ArgumentException("obj is not instance of type: " + type.FullName());
    BindInstance(type, obj, true);
}

void ContextBase::BindWithImplementation(TypeKey type, const ObjectRef& obj) {
    // Both calls record the same object, but the start and unload lists are keyed by its interface
    // pointer, so it is started and unloaded once.
    BindInstance(type, obj, true);
    if (obj && obj.RuntimeType() != type) BindInstance(obj.RuntimeType(), obj, true);
}

void ContextBase::BindInstance(TypeKey type, const ObjectRef& obj, bool newBinding) {
    if (_isUnloaded) return;
    if (!obj) throw ArgumentNullException("obj");
    if (_map.contains(type)) throw QMultipleInstanceException(type.FullName());
    ObjectRef stored = obj.WithView(type);
    _map.emplace(type, stored ? stored : obj);
    _mapOrder.push_back(type);
    // Raised after the map is filled, so a listener can look the type up at once. It comes before
    // the member starts, so the instance may still be uninitialised.
    if (newBinding) _typeBound.Raise(type);
    if (IQUnload* unload = obj.AsUnload()) {
        const bool known =
            std::any_of(_unloads.begin(), _unloads.end(), [&](const auto& entry) { return entry.first == unload; });
        if (!known) _unloads.emplace_back(unload, obj);
    }
    if (IQInitialize* member = obj.AsInitialize()) {
        if (_initializeSet.insert(member).second) {
            _initializes.push_back(Member{member, obj});
            if (_isInitialized) StartMember(member, obj);
        }
    }
}

void ContextBase::BindLazy(TypeKey type, LazyFactory factory) {
    if (!factory) throw ArgumentNullException("getInstance");
    if (_map.contains(type) || _lazy.contains(type)) throw QMultipleInstanceException(type.FullName());
    _lazy.emplace(type, std::move(factory));
    _lazyOrder.push_back(type);
    // Announced before an instance exists; a listener that looks the type up runs the factory.
    _typeBound.Raise(type);
}

std::shared_ptr<IContextBinding> ContextBase::Bind(TypeKey type, std::optional<std::vector<TypeKey>> argTypes) {
    if (!type) throw ArgumentNullException("type");
    auto binding = std::make_shared<ConstructorContextBinding>(*this, *_global, type, std::move(argTypes));
    // Recorded before Start so that an unload can stop the pending build; a failed Start takes the
    // entry out again.
    _stoppables.push_back(binding);
    try {
        binding->Start();
    } catch (...) {
        std::erase(_stoppables, std::static_pointer_cast<IStoppable>(binding));
        throw;
    }
    return binding;
}

std::vector<TypeKey> ContextBase::GetBoundTypes() {
    std::vector<TypeKey> types = _mapOrder;
    types.insert(types.end(), _lazyOrder.begin(), _lazyOrder.end());
    return types;
}

bool ContextBase::TryGetInstanceOfType(TypeKey type, ObjectRef& obj) {
    if (_isUnloaded) {
        obj = nullptr;
        return false;
    }
    if (auto it = _map.find(type); it != _map.end()) {
        obj = it->second;
        return true;
    }
    auto lazy = _lazy.find(type);
    if (lazy == _lazy.end()) {
        obj = nullptr;
        return false;
    }
    LazyFactory factory = lazy->second;  // the factory may bind more
    ObjectRef created = factory();
    // A null result is not remembered, so the next lookup runs the factory again.
    if (!created) {
        obj = nullptr;
        return false;
    }
    // Passes false because BindLazy has already announced the type.
    BindInstance(type, created, false);
    // Looks the type up again to return the stored view, and to report failure if the factory
    // unloaded this context, in which case BindInstance kept nothing.
    if (auto it = _map.find(type); it != _map.end()) {
        obj = it->second;
        return true;
    }
    obj = nullptr;
    return false;
}

void ContextBase::Initialize() {
    if (_isInitialized || _isUnloaded) return;
    // Set before the loop: if member A binds C while starting, BindInstance starts C at once, and
    // the copy below, taken earlier, does not start it twice.
    _isInitialized = true;
    std::vector<Member> members = _initializes;
    for (const Member& member : members) StartMember(member.Initialize, member.Object);
    // Members still waiting for dependencies may not be initialised yet at this point.
    _initialized.Raise(*this);
}

void ContextBase::StartMember(IQInitialize* member, const ObjectRef& obj) {
    if (member->IsInitialized()) {
        _objectInitialized.Raise(*member);
        return;
    }
    // Subscribed before Initialize, as a member may finish inside that call.
    _memberSubscriptions.push_back(
        member->Initialized().Subscribe([this](IQInitialize& done) { _objectInitialized.Raise(done); }));
    const std::vector<TypeKey>& dependencies = obj.RuntimeType().Info().Dependencies();
    if (dependencies.empty()) {
        member->Initialize();
        return;
    }
    // Keeps the object alive while the resolver waits, since the lambda otherwise holds a raw
    // member pointer.
    ObjectRef keep = obj;
    auto resolver = DependencyResolver::OfDependencyAttributes(
        *_global, [keep, member] { member->Initialize(); }, nullptr, dependencies);
    _stoppables.push_back(resolver);
    resolver->Start();
}

void ContextBase::Unload() {
    if (!_isInitialized || _isUnloaded) return;
    std::vector<std::pair<IQUnload*, ObjectRef>> unloads = _unloads;
    for (const auto& [unload, obj] : unloads) {
        if (!unload->IsUnloaded()) unload->Unload();
    }
    std::vector<std::shared_ptr<IStoppable>> stoppables = std::move(_stoppables);
    _stoppables.clear();
    for (const auto& stoppable : stoppables) stoppable->Stop();
    _initializes.clear();
    _initializeSet.clear();
    _unloads.clear();
    _lazy.clear();
    _lazyOrder.clear();
    // Set last, so members can still look each other up while unloading. Afterwards lookups fail
    // and BindInstance ignores new objects, though _map holds its references until the context is
    // destroyed.
    _isUnloaded = true;
}

}  // namespace Quillfern::Core
