#pragma once
// ObjectRef: a shared reference to an object of any registered type, the
// "object" that the container stores and hands out. It knows the object's
// runtime type (the most derived registered type) and the type it was seen
// as (the key it was bound or looked up under), and casts to any of their
// declared bases.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "sdk/core/type_key.h"

namespace Quillfern::Core {

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: implicit by design

    // Wraps `object`. The runtime type is the registered type of the dynamic
    // class when T is polymorphic and that class is registered, else T.
    template <typename T>
    static ObjectRef From(std::shared_ptr<T> object) {
        static_assert(!std::is_const_v<T>, "bind mutable objects");
        if (!object) return {};
        const TypeInfo* seen = TypeOf<T>().InfoPtr();
        const TypeInfo* runtime = seen;
        void* seenPtr = static_cast<void*>(object.get());
        void* mostDerived = seenPtr;
        if constexpr (std::is_polymorphic_v<T>) {
            const std::type_info& dynamicType = typeid(*object);
            if (dynamicType != typeid(T)) {
                if (const TypeInfo* found = TypeInfo::Find(dynamicType)) {
                    runtime = found;
                    mostDerived = dynamic_cast<void*>(object.get());
                }
            }
        }
        ObjectRef ref;
        ref._owner = std::shared_ptr<void>(std::move(object), mostDerived);
        ref._runtime = runtime;
        ref._view = seenPtr;
        ref._viewType = seen;
        return ref;
    }

    [[nodiscard]] bool IsNull() const { return _owner == nullptr; }
    explicit operator bool() const { return _owner != nullptr; }

    // The most derived registered type of the object; null key for null.
    [[nodiscard]] TypeKey RuntimeType() const { return TypeKey(_runtime); }
    // The type the object is currently seen as.
    [[nodiscard]] TypeKey ViewType() const { return TypeKey(_viewType); }

    // Whether the object is an instance of `type`.
    [[nodiscard]] bool Is(TypeKey type) const { return Cast(type.InfoPtr()) != nullptr; }

    // The object as a T, sharing ownership; null when it is not a T.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> As() const {
        void* p = Cast(TypeOf<T>().InfoPtr());
        if (p == nullptr) return nullptr;
        return std::shared_ptr<T>(_owner, static_cast<T*>(p));
    }

    // The same object seen as `type` (which it must be an instance of);
    // null when it is not.
    [[nodiscard]] ObjectRef WithView(TypeKey type) const {
        void* p = Cast(type.InfoPtr());
        if (p == nullptr) return {};
        ObjectRef ref = *this;
        ref._view = p;
        ref._viewType = type.InfoPtr();
        return ref;
    }

    // The start and unload protocols of the object, or null.
    [[nodiscard]] IQInitialize* AsInitialize() const {
        if (_runtime == nullptr) return nullptr;
        IQInitialize* p = _runtime->AsInitialize(_owner.get());
        return p != nullptr ? p : _viewType->AsInitialize(_view);
    }
    [[nodiscard]] IQUnload* AsUnload() const {
        if (_runtime == nullptr) return nullptr;
        IQUnload* p = _runtime->AsUnload(_owner.get());
        return p != nullptr ? p : _viewType->AsUnload(_view);
    }

    // Identity of the referenced object (its most derived address).
    [[nodiscard]] const void* Identity() const { return _owner.get(); }
    [[nodiscard]] const std::shared_ptr<void>& Owner() const { return _owner; }

    // The object's text form: its runtime type's full name.
    [[nodiscard]] std::string ToString() const { return _runtime != nullptr ? _runtime->FullName() : "null"; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Identity() == b.Identity(); }

private:
    [[nodiscard]] void* Cast(const TypeInfo* target) const {
        if (_owner == nullptr || target == nullptr) return nullptr;
        if (target == _viewType) return _view;
        if (void* p = _runtime->CastTo(_owner.get(), target)) return p;
        if (_viewType != _runtime) return _viewType->CastTo(_view, target);
        return nullptr;
    }

    std::shared_ptr<void> _owner;  // points at the most derived object
    const TypeInfo* _runtime = nullptr;
    void* _view = nullptr;  // the same object as _viewType
    const TypeInfo* _viewType = nullptr;
};

}  // namespace Quillfern::Core

namespace Quillfern::Core::Detail {

template <typename T, typename... A, std::size_t... I>
ObjectRef ConstructWith(const std::vector<ObjectRef>& args, std::index_sequence<I...> /*unused*/) {
    return ObjectRef::From(std::make_shared<T>(args[I].template As<A>()...));
}

template <typename T, typename... A>
ConstructorInfo MakeConstructor(TypeList<A...> /*unused*/) {
    return ConstructorInfo{{TypeOf<A>()...}, [](const std::vector<ObjectRef>& args) {
                               return ConstructWith<T, A...>(args, std::index_sequence_for<A...>{});
                           }};
}

template <typename T>
std::vector<ConstructorInfo> ConstructorsOf() {
    std::vector<ConstructorInfo> list;
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (OwnsConstructor<T>::value) {
            list.push_back(MakeConstructor<T>(typename T::QfConstructorArgs{}));
        }
        if constexpr (std::is_default_constructible_v<T>) {
            list.push_back(MakeConstructor<T>(TypeList<>{}));
        }
    }
    return list;
}

}  // namespace Quillfern::Core::Detail
