#pragma once
// Type keys: the runtime identity of a class or interface, the key of every
// container operation. A TypeKey is a pointer-sized value (comparable,
// hashable) naming one TypeInfo, which knows the type's full dotted name
// ("Quillfern.Core.ContextBase"), its short name, its declared bases (for
// instance-of tests and casts), its declared dependency list (inherited ones
// included) and its public constructors.
//
// Declaring a type is one line inside the class:
//
//     class AdsManager : public QInitializeBase, public IAdsManager {
//         QF_TYPE(AdsManager, QInitializeBase, IAdsManager);
//         QF_DEPENDENCIES(IConfigController, IDataProvider);  // optional
//         QF_CONSTRUCTOR(IDataProvider);                      // optional
//     public:
//         explicit AdsManager(std::shared_ptr<IDataProvider> data);
//     };
//
// Names come from the C++ qualified name ("::" becomes "."). Undeclared types
// still get a TypeInfo on first use (no bases, except the nearest declared
// ancestor when a base carries QF_TYPE).

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Quillfern::Core {

class TypeInfo;
class ObjectRef;
class IQInitialize;
class IQUnload;

template <typename... T>
struct TypeList {};

// The identity of one type. A default-made key is null (no type).
class TypeKey {
public:
    constexpr TypeKey() = default;
    constexpr explicit TypeKey(const TypeInfo* info) : _info(info) {}

    [[nodiscard]] constexpr bool IsNull() const { return _info == nullptr; }
    constexpr explicit operator bool() const { return _info != nullptr; }
    [[nodiscard]] const TypeInfo& Info() const { return *_info; }
    [[nodiscard]] const TypeInfo* InfoPtr() const { return _info; }

    // Namespace and name, dotted: "Quillfern.Core.ContextBase". Empty for null.
    [[nodiscard]] const std::string& FullName() const;
    // The name without namespace: "ContextBase".
    [[nodiscard]] const std::string& ShortName() const;

    // True when a value of `other` is also a value of this type (same type,
    // or `other` declares this type among its bases, transitively).
    [[nodiscard]] bool IsAssignableFrom(TypeKey other) const;
    // True when `obj` is non-null and an instance of this type.
    [[nodiscard]] bool IsInstanceOfType(const ObjectRef& obj) const;

    friend constexpr bool operator==(TypeKey a, TypeKey b) = default;

private:
    const TypeInfo* _info = nullptr;
};

struct TypeKeyHash {
    std::size_t operator()(TypeKey key) const noexcept { return std::hash<const void*>{}(key.InfoPtr()); }
};

using CastFunction = void* (*)(void*);

// One public constructor: the argument types in order and a factory taking
// the arguments (each an instance of its argument type).
struct ConstructorInfo {
    std::vector<TypeKey> ArgTypes;
    std::function<ObjectRef(const std::vector<ObjectRef>&)> Create;
};

class TypeInfo {
public:
    struct BaseLink {
        const TypeInfo* Base;
        CastFunction Cast;  // derived pointer -> base pointer
    };
    using TypeListFunction = std::vector<TypeKey> (*)();
    using ConstructorsFunction = std::vector<ConstructorInfo> (*)();

    TypeInfo(const std::type_info& native, std::vector<BaseLink> bases, TypeListFunction ownDependencies,
             ConstructorsFunction constructors, CastFunction toInitialize, CastFunction toUnload);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    [[nodiscard]] const std::string& FullName() const { return _fullName; }
    [[nodiscard]] const std::string& ShortName() const { return _shortName; }
    [[nodiscard]] const std::type_info& NativeType() const { return _native; }
    [[nodiscard]] const std::vector<BaseLink>& Bases() const { return _bases; }

    // Declared dependencies of this class followed by those of its bases
    // (depth first, in declaration order), each type once.
    [[nodiscard]] const std::vector<TypeKey>& Dependencies() const;
    // The public constructors; computed on first use.
    [[nodiscard]] const std::vector<ConstructorInfo>& Constructors() const;

    // Casts a pointer to an object of exactly this type to `target`; null
    // when `target` is neither this type nor one of its declared bases.
    [[nodiscard]] void* CastTo(void* object, const TypeInfo* target) const;
    [[nodiscard]] bool DerivesFrom(const TypeInfo* target) const;

    // The start and unload protocols, found from the C++ type itself (no
    // declaration needed). Null when the type does not implement them.
    [[nodiscard]] IQInitialize* AsInitialize(void* object) const;
    [[nodiscard]] IQUnload* AsUnload(void* object) const;

    // The registered TypeInfo of a C++ type, or null when none was made yet.
    static const TypeInfo* Find(const std::type_info& native);

private:
    const std::type_info& _native;
    std::string _fullName;
    std::string _shortName;
    std::vector<BaseLink> _bases;
    TypeListFunction _ownDependencies;
    ConstructorsFunction _constructors;
    CastFunction _toInitialize;
    CastFunction _toUnload;
    mutable std::once_flag _dependenciesOnce;
    mutable std::vector<TypeKey> _dependencies;
    mutable std::once_flag _constructorsOnce;
    mutable std::vector<ConstructorInfo> _constructorList;
};

// Dotted full name of a C++ type ("Quillfern::Core::X" -> "Quillfern.Core.X";
// anonymous namespaces are left out).
std::string DottedTypeName(const std::type_info& native);
// The part of a dotted name after its last dot.
std::string ShortTypeName(const std::string& dottedName);

template <typename T>
TypeKey TypeOf();

namespace Detail {

template <typename T, typename = void>
struct DeclaredSelf : std::false_type {};
template <typename T>
struct DeclaredSelf<T, std::void_t<typename T::QfSelf>> : std::is_same<typename T::QfSelf, T> {};

template <typename T, typename = void>
struct InheritsDeclared : std::false_type {};
template <typename T>
struct InheritsDeclared<T, std::void_t<typename T::QfSelf>>
    : std::bool_constant<!std::is_same_v<typename T::QfSelf, T>> {};

template <typename T, typename = void>
struct OwnsDependencies : std::false_type {};
template <typename T>
struct OwnsDependencies<T, std::void_t<typename T::QfDependencyOwner>>
    : std::is_same<typename T::QfDependencyOwner, T> {};

template <typename T, typename = void>
struct OwnsConstructor : std::false_type {};
template <typename T>
struct OwnsConstructor<T, std::void_t<typename T::QfConstructorOwner>>
    : std::is_same<typename T::QfConstructorOwner, T> {};

template <typename Derived, typename Base>
void* UpCast(void* p) {
    return static_cast<Base*>(static_cast<Derived*>(p));
}

template <typename T, typename... B>
std::vector<TypeInfo::BaseLink> MakeBases(TypeList<B...> /*unused*/) {
    static_assert((std::is_base_of_v<B, T> && ...), "QF_TYPE lists a type that is not a base of the class");
    return {TypeInfo::BaseLink{TypeOf<B>().InfoPtr(), &UpCast<T, B>}...};
}

template <typename T>
std::vector<TypeInfo::BaseLink> BasesOf() {
    if constexpr (DeclaredSelf<T>::value) {
        return MakeBases<T>(typename T::QfBases{});
    } else if constexpr (InheritsDeclared<T>::value) {
        return MakeBases<T>(TypeList<typename T::QfSelf>{});
    } else {
        return {};
    }
}

template <typename... D>
std::vector<TypeKey> KeysOf(TypeList<D...> /*unused*/) {
    return {TypeOf<D>()...};
}

template <typename T>
std::vector<TypeKey> OwnDependenciesOf() {
    if constexpr (OwnsDependencies<T>::value) {
        return KeysOf(typename T::QfDependencies{});
    } else {
        return {};
    }
}

// Constructor arguments arrive as std::shared_ptr<A> of each argument type.
template <typename T, typename... A, std::size_t... I>
ObjectRef ConstructWith(const std::vector<ObjectRef>& args, std::index_sequence<I...> /*unused*/);

template <typename T, typename... A>
ConstructorInfo MakeConstructor(TypeList<A...> /*unused*/);

template <typename T>
std::vector<ConstructorInfo> ConstructorsOf();

template <typename T>
CastFunction InitializeCast() {
    if constexpr (std::is_base_of_v<IQInitialize, T>) {
        return &UpCast<T, IQInitialize>;
    } else {
        return nullptr;
    }
}

template <typename T>
CastFunction UnloadCast() {
    if constexpr (std::is_base_of_v<IQUnload, T>) {
        return &UpCast<T, IQUnload>;
    } else {
        return nullptr;
    }
}

template <typename T>
const TypeInfo& MakeTypeInfo() {
    static const TypeInfo info(typeid(T), BasesOf<T>(), &OwnDependenciesOf<T>, &ConstructorsOf<T>, InitializeCast<T>(),
                               UnloadCast<T>());
    return info;
}

template <typename T>
bool RegisterAtStart() {
    (void)MakeTypeInfo<T>();
    return true;
}

}  // namespace Detail

// The type key of T (cv-qualifiers ignored). Thread-safe; made on first use.
template <typename T>
TypeKey TypeOf() {
    using U = std::remove_cv_t<T>;
    return TypeKey(&Detail::MakeTypeInfo<U>());
}

}  // namespace Quillfern::Core

// Declares a class to the type registry: its own name and its bases (the
// classes and interfaces that instance-of tests and bindings should see).
#define QF_TYPE(Self, ...)                                                                                        \
public:                                                                                                           \
    using QfSelf = Self;                                                                                          \
    using QfBases = ::Quillfern::Core::TypeList<__VA_ARGS__>;                                                     \
                                                                                                                  \
private:                                                                                                          \
    [[maybe_unused]] static inline const bool _qfRegistered = ::Quillfern::Core::Detail::RegisterAtStart<Self>(); \
                                                                                                                  \
public:                                                                                                           \
    static_assert(true)

// The types that must be bound and initialised before an instance of the
// class is started by its context. Base classes' declarations count too.
// Must follow QF_TYPE.
#define QF_DEPENDENCIES(...)                                         \
public:                                                              \
    using QfDependencyOwner = QfSelf;                                \
    using QfDependencies = ::Quillfern::Core::TypeList<__VA_ARGS__>; \
    static_assert(true)

// The public constructor used by constructor bindings: it takes one
// std::shared_ptr per listed type, in order. Must follow QF_TYPE. A class that
// is also default-constructible has two public constructors.
#define QF_CONSTRUCTOR(...)                                             \
public:                                                                 \
    using QfConstructorOwner = QfSelf;                                  \
    using QfConstructorArgs = ::Quillfern::Core::TypeList<__VA_ARGS__>; \
    static_assert(true)

#include "sdk/core/object_ref.h"  // IWYU pragma: keep (defines the constructor factories)

template <>
struct std::hash<Quillfern::Core::TypeKey> : Quillfern::Core::TypeKeyHash {};
