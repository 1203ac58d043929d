#pragma once
// Handle<T>: a weak reference to a scene object or component that answers
// "gone" once its target is destroyed, even while other shared pointers keep
// the memory alive. Every callback, routine or timer that may outlive the call
// that created it holds one of these instead of a raw pointer. Testing a
// handle is thread-safe; using the target is main-thread only.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace Engine {

template <typename T>
class Handle {
public:
    static_assert(std::is_base_of_v<Object, T>, "Handle targets scene objects and components");

    Handle() = default;
    Handle(const std::shared_ptr<T>& target) : _target(target) {}  // NOLINT: implicit by design
    // A handle to `target`, which must be held by a shared pointer.
    explicit Handle(T& target)
        : _target(std::static_pointer_cast<T>(static_cast<Object&>(target).shared_from_this())) {}

    // The target, or null when it was destroyed or released.
    [[nodiscard]] std::shared_ptr<T> Get() const {
        auto target = _target.lock();
        if (!target || target->IsDestroyed()) return nullptr;
        return target;
    }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

private:
    std::weak_ptr<T> _target;
};

// Wraps `callback` so that it does nothing once `host` is destroyed. The
// callback's result is discarded.
template <typename T, typename F>
auto Guarded(Handle<T> host, F callback) {
    return [host = std::move(host), callback = std::move(callback)](auto&&... args) {
        if (host.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Engine
