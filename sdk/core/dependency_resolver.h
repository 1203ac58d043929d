#pragma once
// DependencyResolver: runs a callback once every one of its dependency
// handlers has delivered. Must be owned by a std::shared_ptr.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/core/dependency_handler.h"
#include "sdk/core/i_context.h"
#include "sdk/core/i_stoppable.h"

namespace Quillfern::Core {

class DependencyResolver final : public IStoppable, public std::enable_shared_from_this<DependencyResolver> {
    QF_TYPE(DependencyResolver, IStoppable);
    using AllComplete = std::function<void()>;

    DependencyResolver(AllComplete allComplete, DependencyResolved oneComplete);
    explicit DependencyResolver(AllComplete allComplete);
    explicit DependencyResolver(DependencyResolved oneComplete);

    // Adds a handler (throws QDependencyException "dependency is null" for
    // null); returns the resolver for chaining.
    DependencyResolver& AddDependency(std::shared_ptr<IDependencyHandler> dependency);
    // Resolves the pending handlers, last added first; with none pending the
    // all-complete callback runs at once.
    void Start();
    // Stops every pending handler, first to last, and drops both callbacks.
    void Stop() override;
    // Runs the one-complete callback with `obj` and the all-complete check,
    // without changing the pending list.
    void OnDependencyComplete(const ObjectRef& obj);

    [[nodiscard]] std::size_t PendingCount() const { return _list.size(); }

    // One bound-and-initialised ContextDependency per declared type, in order.
    static std::shared_ptr<DependencyResolver> OfDependencyAttributes(IContext& context, AllComplete allComplete,
                                                                      DependencyResolved oneComplete,
                                                                      const std::vector<TypeKey>& declarations);
    // The same from the dependency declarations of `type` (bases included).
    static std::shared_ptr<DependencyResolver> OfType(TypeKey type, IContext& context, AllComplete allComplete,
                                                      DependencyResolved oneComplete);
    // Over the process's global context.
    static std::shared_ptr<DependencyResolver> OfType(TypeKey type, AllComplete allComplete);
    static std::shared_ptr<DependencyResolver> OfType(TypeKey type, DependencyResolved oneComplete);

private:
    void OnHandlerComplete(IDependencyHandler& handler, const ObjectRef& obj);
    void CheckAllComplete();

    AllComplete _allComplete;
    DependencyResolved _oneComplete;
    std::vector<std::shared_ptr<IDependencyHandler>> _list;
};

}  // namespace Quillfern::Core
