/*
 * Keeps the process-wide table from C++ types to their TypeInfo and answers questions about names,
 * bases and dependencies from it. A TypeInfo enters the table as it is constructed, with its names
 * and base links ready; its dependency and constructor lists are worked out on first request and
 * then kept. Casts and inheritance tests walk the base links recursively, so they see declared
 * bases only.
 */
#include "sdk/core/type_key.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace Quillfern::Core {
namespace {

struct Registry {
    std::mutex Mutex;
    // Entries are raw pointers that are never removed, so a registered TypeInfo must live as long
    // as lookups can happen.
    std::unordered_map<std::type_index, const TypeInfo*> ByNative;
};

Registry& TheRegistry() {
    // Built on first use, because QF_TYPE registers classes during static initialisation, when a
    // namespace-scope object might not be constructed yet.
    static Registry registry;
    return registry;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Resumes after the inserted text, so a replacement is not searched again. `from` must not be
// empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string DottedTypeName(const std::type_info& native) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // raw native name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(native.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(native.name());
    // Must come before the "::" replacement, which would change the text this pattern looks for.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortTypeName(const std::string& dottedName) {
    // Template arguments may hold dots of their own; cut before the first '<'.
    const std::size_t open = dottedName.find('<');
    // For "A.B<C.D>" the search starts at '<' and finds the dot after A, giving "B<C.D>"; an
    // unlimited one would give "D>".
    const std::size_t dot = dottedName.rfind('.', open == std::string::npos ? std::string::npos : open);
    return dot == std::string::npos ? dottedName : dottedName.substr(dot + 1);
}

const std::string& TypeKey::FullName() const {
    return _info != nullptr ? _info->FullName() : EmptyName();
}

const std::string& TypeKey::ShortName() const {
    return _info != nullptr ? _info->ShortName() : EmptyName();
}

bool TypeKey::IsAssignableFrom(TypeKey other) const {
    // A null key is assignable to nothing, not even to another null key, although the two compare
    // equal.
    if (_info == nullptr || other._info == nullptr) return false;
    return other._info == _info || other._info->DerivesFrom(_info);
}

bool TypeKey::IsInstanceOfType(const ObjectRef& obj) const {
    return obj.Is(*this);
}

// The dependency and constructor functions are stored, not called: two types that depend on each
// other would otherwise re-enter their own static initialisation. _shortName is built from
// _fullName, so the header must declare _fullName first.
TypeInfo::TypeInfo(const std::type_info& native, std::vector<BaseLink> bases, TypeListFunction ownDependencies,
                   ConstructorsFunction constructors, CastFunction toInitialize, CastFunction toUnload)
    : _native(native),
      _fullName(DottedTypeName(native)),
      _shortName(ShortTypeName(_fullName)),
      _bases(std::move(bases)),
      _ownDependencies(ownDependencies),
      _constructors(constructors),
      _toInitialize(toInitialize),
      _toUnload(toUnload) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    // emplace keeps the existing entry if the type is already registered.
    registry.ByNative.emplace(std::type_index(native), this);
}

const TypeInfo* TypeInfo::Find(const std::type_info& native) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    auto it = registry.ByNative.find(std::type_index(native));
    return it == registry.ByNative.end() ? nullptr : it->second;
}

const std::vector<TypeKey>& TypeInfo::Dependencies() const {
    std::call_once(_dependenciesOnce, [this] {
        // Own entries come first, then each base's full list: NeedsABAndAlpha in the test services
        // gives IAlpha, ServiceA, ServiceB. The recursion is on the base's own once_flag, so it
        // does not block on this one.
        std::vector<TypeKey> all = _ownDependencies();
        for (const BaseLink& base : _bases) {
            for (TypeKey inherited : base.Base->Dependencies()) all.push_back(inherited);
        }
        for (TypeKey key : all) {
            // A type reached by several paths keeps its first position.
            bool seen = false;
            for (TypeKey kept : _dependencies) seen = seen || kept == key;
            if (!seen) _dependencies.push_back(key);
        }
    });
    return _dependencies;
}

const std::vector<ConstructorInfo>& TypeInfo::Constructors() const {
    std::call_once(_constructorsOnce, [this] { _constructorList = _constructors(); });
    return _constructorList;
}

void* TypeInfo::CastTo(void* object, const TypeInfo* target) const {
    if (object == nullptr || target == nullptr) return nullptr;
    if (target == this) return object;
    for (const BaseLink& base : _bases) {
        // Each link adjusts the pointer by one level, since with multiple inheritance a base may
        // sit at another address than the object. `object` must therefore point to exactly this
        // type; the first matching path in declaration order wins.
        if (void* p = base.Base->CastTo(base.Cast(object), target)) return p;
    }
    return nullptr;
}

bool TypeInfo::DerivesFrom(const TypeInfo* target) const {
    if (target == this) return true;
    for (const BaseLink& base : _bases) {
        if (base.Base->DerivesFrom(target)) return true;
    }
    return false;
}

IQInitialize* TypeInfo::AsInitialize(void* object) const {
    // The stored cast already yields an IQInitialize pointer as void*, which makes the static_cast
    // back valid.
    return _toInitialize != nullptr && object != nullptr ? static_cast<IQInitialize*>(_toInitialize(object)) : nullptr;
}

IQUnload* TypeInfo::AsUnload(void* object) const {
    return _toUnload != nullptr && object != nullptr ? static_cast<IQUnload*>(_toUnload(object)) : nullptr;
}

}  // namespace Quillfern::Core
