#pragma once
// Fresh<T>: per-instance state of a map component (its looked-up parts, its
// running tweens) that a copy made from a template must not inherit. A copy
// starts from T{} and finds its own parts again.

namespace LiveOps::Map {

template <typename T>
struct Fresh {
    T value{};
    Fresh() = default;
    Fresh(const Fresh& /*other*/) {}
    Fresh& operator=(const Fresh& /*other*/) {
        value = T{};
        return *this;
    }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace LiveOps::Map
