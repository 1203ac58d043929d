/*
 * Keeps a list of pending handlers and tells its owner when one delivers and when none is left.
 * Start gives the handlers a callback leading to OnHandlerComplete, which takes the handler off
 * the list, passes on its object and lets CheckAllComplete test for an empty list. The static
 * builders only fill the list, so the caller must hold the returned pointer and call Start.
 */
#include "sdk/core/dependency_resolver.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/global_context.h"

namespace Quillfern::Core {

DependencyResolver::DependencyResolver(AllComplete allComplete, DependencyResolved oneComplete)
    : _allComplete(std::move(allComplete)), _oneComplete(std::move(oneComplete)) {}

DependencyResolver::DependencyResolver(AllComplete allComplete) : _allComplete(std::move(allComplete)) {}

DependencyResolver::DependencyResolver(DependencyResolved oneComplete) : _oneComplete(std::move(oneComplete)) {}

DependencyResolver& DependencyResolver::AddDependency(std::shared_ptr<IDependencyHandler> dependency) {
    if (!dependency) throw QDependencyException("dependency is null");
    _list.push_back(std::move(dependency));
    return *this;
}

void DependencyResolver::Start() {
    if (_list.empty()) {
        if (_allComplete) _allComplete();
        return;
    }
    // With a weak pointer, a handler that stores the callback does not keep the resolver alive,
    // and a delivery arriving after the resolver is gone is dropped.
    std::weak_ptr<DependencyResolver> weak = weak_from_this();
    // Handlers that deliver at once remove themselves; walking from the end
    // keeps the remaining indices valid.
    for (std::size_t i = _list.size(); i-- > 0;) {
        // One Resolve call may remove several handlers: if three shrink to one while i is 2, index
        // 1 is skipped and index 0 is still resolved.
        if (i >= _list.size()) continue;
        // This copy keeps the handler alive while its own delivery erases it from the list.
        std::shared_ptr<IDependencyHandler> handler = _list[i];
        handler->Resolve([weak](IDependencyHandler& done, const ObjectRef& obj) {
            if (auto self = weak.lock()) self->OnHandlerComplete(done, obj);
        });
    }
}

void DependencyResolver::OnHandlerComplete(IDependencyHandler& handler, const ObjectRef& obj) {
    std::shared_ptr<DependencyResolver> keep = shared_from_this();
    for (auto it = _list.begin(); it != _list.end(); ++it) {
        if (it->get() == &handler) {
            _list.erase(it);
            break;
        }
    }
    // Removal comes first, so PendingCount() read inside this callback no longer includes the
    // handler.
    if (_oneComplete) _oneComplete(obj);
    CheckAllComplete();
}

void DependencyResolver::CheckAllComplete() {
    if (_list.empty() && _allComplete) {
        // Running a copy lets the callback call Stop, which empties _allComplete, without
        // destroying the function being executed.
        AllComplete done = _allComplete;
        done();
    }
}

void DependencyResolver::OnDependencyComplete(const ObjectRef& obj) {
    if (_oneComplete) _oneComplete(obj);
    CheckAllComplete();
}

void DependencyResolver::Stop() {
    // The callbacks go first, so a handler that delivers while being stopped notifies nobody.
    _allComplete = nullptr;
    _oneComplete = nullptr;
    // Such a delivery erases from _list, which would break a loop over _list itself.
    std::vector<std::shared_ptr<IDependencyHandler>> handlers = _list;
    for (const auto& handler : handlers) handler->Stop();
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfDependencyAttributes(
    IContext& context, AllComplete allComplete, DependencyResolved oneComplete,
    const std::vector<TypeKey>& declarations) {
    auto resolver = std::make_shared<DependencyResolver>(std::move(allComplete), std::move(oneComplete));
    for (TypeKey type : declarations) {
        resolver->AddDependency(std::make_shared<ContextDependency>(context, type, false));
    }
    return resolver;
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(TypeKey type, IContext& context, AllComplete allComplete,
                                                               DependencyResolved oneComplete) {
    if (!type) throw ArgumentNullException("type");
    return OfDependencyAttributes(context, std::move(allComplete), std::move(oneComplete), type.Info().Dependencies());
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(TypeKey type, AllComplete allComplete) {
    // The nullptr becomes an empty std::function, which is tested before it would be called.
    return OfType(type, GlobalContext::Process(), std::move(allComplete), nullptr);
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(TypeKey type, DependencyResolved oneComplete) {
    return OfType(type, GlobalContext::Process(), nullptr, std::move(oneComplete));
}

}  // namespace Quillfern::Core
