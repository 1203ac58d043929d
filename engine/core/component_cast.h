#pragma once
// Type tests on components without dynamic_cast's walk of the class tree.
//
// Whether a component is a T, and where its T part sits, depends only on the
// component's dynamic type: the layout of a complete object is fixed by its
// type. So the answer of dynamic_cast is worked out once per dynamic type and
// T and kept in a small table of this thread (a type that falls on a slot
// taken by another only costs one more dynamic_cast). A frame's lookups then
// read the object's type_info pointer and one table slot.
//
// Each thread holds only a pointer per T: the tables themselves are made on
// the thread's first lookup of T and freed when the thread ends, so threads
// that never look types up do not carry a table for every type in their
// thread-local storage.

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
inline constexpr std::size_t CastSlotCount = std::size_t{1} << CastSlotBits;

// Where every thread's pointer to a T's table starts: no slot names a type,
// so the first lookup misses and makes the thread's own table. Never written.
extern const CastSlot NoCastTable[CastSlotCount];

// Makes this thread's table for the T whose pointer is `home`, points `home`
// at it and returns it; the thread frees it (and points `home` back at
// NoCastTable) when it ends. Null once the thread's tables are freed (a
// lookup from a later thread-exit destructor): the lookup is then not kept.
[[nodiscard]] CastSlot* MakeCastTable(const CastSlot*& home);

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
        // Constant-initialised, so it costs 8 bytes of each thread's TLS and no guard.
        thread_local const Internal::CastSlot* table = Internal::NoCastTable;
        const std::type_info* type = &typeid(*base);
        const std::size_t index = Internal::CastSlotOf(type);
        const Internal::CastSlot& slot = table[index];
        if (slot.type == type) [[likely]] {
            if (slot.offset == Internal::NotCastable) return nullptr;
            return reinterpret_cast<Target*>(reinterpret_cast<char*>(base) + slot.offset);
        }
        Target* cast = dynamic_cast<Target*>(base);
        // NoCastTable is the only table not this thread's own (and so writable).
        Internal::CastSlot* own =
            table == Internal::NoCastTable ? Internal::MakeCastTable(table) : const_cast<Internal::CastSlot*>(table);
        if (own) {
            own[index].type = type;
            own[index].offset =
                cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(base) : Internal::NotCastable;
        }
        return cast;
    }
}

// The same for a shared component: the result shares its ownership.
template <typename T>
[[nodiscard]] std::shared_ptr<T> ComponentCast(const std::shared_ptr<Component>& component) {
    if (T* cast = ComponentCast<T>(component.get())) return std::shared_ptr<T>(component, cast);
    return nullptr;
}

}  // namespace Engine
