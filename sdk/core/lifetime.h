#pragma once
// A token an object holds so that work it hands to a queue, a routine or a
// timer can tell, when it finally runs, whether the object still exists.
// `Guard` wraps a callable so that it does nothing once the Lifetime is
// destroyed, returning a value-initialised result (false for a routine
// step, which ends the routine). The check is not a lock: the guarded call
// and the owner's destruction must happen on the same thread.
//
// A copy or a move starts its own lifetime: work guarded by one object is
// never kept alive, nor cut off, by another.

#include <memory>
#include <type_traits>
#include <utility>

namespace Quillfern::Core {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    std::weak_ptr<const void> Handle() const { return _token; }

    // Cuts off all work guarded so far, as destruction would (for an owner
    // that is disposed before it is destroyed, or set up again); work
    // guarded afterwards runs.
    void Renew() { _token = std::make_shared<const int>(0); }

    template <class F>
    auto Guard(F action) const {
        return [alive = Handle(), action = std::move(action)](auto&&... args) mutable {
            using Result = std::invoke_result_t<F&, decltype(args)...>;
            if (alive.expired()) {
                if constexpr (std::is_void_v<Result>) {
                    return;
                } else {
                    return Result{};
                }
            }
            return action(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> _token = std::make_shared<const int>(0);
};

}  // namespace Quillfern::Core
