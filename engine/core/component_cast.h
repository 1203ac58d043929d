#pragma once
// Type tests on components without dynamic_cast's walk of the class tree.
//
// Whether a component is a T, and where its T part sits, depends only on the
// component's dynamic type: the layout of a complete object is fixed by its
// type. So the answer of dynamic_cast is worked out once per dynamic type and
// T and kept in a small table of this thread (a type that falls on a slot
// taken by another only costs one more dynamic_cast). A frame's lookups then
// read the object's type_info pointer and one table slot.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"

namespace Engine {

namespace Internal {

struct CastSlot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // from the component to its T part, or NotCastable
};
inline constexpr std::ptrdiff_t NotCastable = PTRDIFF_MIN;
inline constexpr int CastSlotBits = 6;

[[nodiscard]] inline std::size_t CastSlotOf(const std::type_info* type) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >>
                                    (64 - CastSlotBits));
}

}  // namespace Internal

// `component` as a T (a component type or an interface a component may
// implement), or null; the same answer as dynamic_cast.
template <typename T>
[[nodiscard]] T* ComponentCast(const Component* component) {
    using Target = std::remove_const_t<T>;
    auto* base = const_cast<Component*>(component);
    if (!base) return nullptr;
    if constexpr (std::is_base_of_v<Target, Component>) {
        return base;
    } else {
        thread_local Internal::CastSlot slots[std::size_t{1} << Internal::CastSlotBits];
        const std::type_info* type = &typeid(*base);
        Internal::CastSlot& slot = slots[Internal::CastSlotOf(type)];
        if (slot.type != type) {
            Target* cast = dynamic_cast<Target*>(base);
            slot.type = type;
            slot.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(base) : Internal::NotCastable;
        }
        if (slot.offset == Internal::NotCastable) return nullptr;
        return reinterpret_cast<Target*>(reinterpret_cast<char*>(base) + slot.offset);
    }
}

// The same for a shared component: the result shares its ownership.
template <typename T>
[[nodiscard]] std::shared_ptr<T> ComponentCast(const std::shared_ptr<Component>& component) {
    if (T* cast = ComponentCast<T>(component.get())) return std::shared_ptr<T>(component, cast);
    return nullptr;
}

}  // namespace Engine
