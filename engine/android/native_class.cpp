/*
 * Setup code fills tables of callables through chained calls, and callers then invoke the entries
 * by name. Each table access holds the owner's mutex, while the callable that is found gets copied
 * out and run after the lock is released. A failed lookup goes to ThrowJava with the owner's name
 * and the member's joined by a dot, such as "a.b.C.foo".
 */
#include "engine/android/native_class.h"

namespace Engine::Android {

// An empty callable is stored like any other: its name is found and listed, and calling it throws
// std::bad_function_call.
NativeClass& NativeClass::Method(std::string name, NativeMethod method) {
    std::lock_guard lock(_mutex);
    _methods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

// Only the getter is kept. GetStatic runs it on each read, so the value may differ between reads.
NativeClass& NativeClass::Field(std::string name, std::function<JavaValue()> getter) {
    std::lock_guard lock(_mutex);
    _fields.insert_or_assign(std::move(name), std::move(getter));
    return *this;
}

NativeClass& NativeClass::Constructor(std::function<JavaObjectPtr(const JavaArgs&)> ctor) {
    std::lock_guard lock(_mutex);
    _ctor = std::move(ctor);
    return *this;
}

std::vector<std::string> NativeClass::MethodNames() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    names.reserve(_methods.size());
    for (const auto& [name, method] : _methods) names.push_back(name);
    return names;
}

JavaValue NativeClass::CallStatic(std::string_view method, const JavaArgs& args) {
    NativeMethod target;
    {
        std::lock_guard lock(_mutex);
        auto it = _methods.find(method);
        // The code below relies on ThrowJava not returning, since the iterator would be end().
        if (it == _methods.end()) ThrowJava(JavaErrors::NoSuchMethod, _name + "." + std::string(method));
        target = it->second;
    }
    // Called outside the lock: a method may call back into the bridge.
    return target(args);
}

JavaValue NativeClass::GetStatic(std::string_view field) {
    std::function<JavaValue()> getter;
    {
        std::lock_guard lock(_mutex);
        auto it = _fields.find(field);
        if (it == _fields.end()) ThrowJava(JavaErrors::NoSuchField, _name + "." + std::string(field));
        getter = it->second;
    }
    return getter();
}

JavaObjectPtr NativeClass::New(const JavaArgs& args) {
    std::function<JavaObjectPtr(const JavaArgs&)> ctor;
    {
        std::lock_guard lock(_mutex);
        // A constructor that was never set is reported as the missing method "<init>", Java's
        // internal name for constructors.
        if (!_ctor) ThrowJava(JavaErrors::NoSuchMethod, _name + ".<init>");
        ctor = _ctor;
    }
    return ctor(args);
}

NativeObject& NativeObject::Method(std::string name, NativeMethod method) {
    std::lock_guard lock(_mutex);
    _methods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

JavaValue NativeObject::Call(std::string_view method, const JavaArgs& args) {
    NativeMethod target;
    {
        std::lock_guard lock(_mutex);
        auto it = _methods.find(method);
        if (it == _methods.end()) {
            ThrowJava(JavaErrors::NoSuchMethod, _className + "." + std::string(method));
        }
        // The copy keeps this call valid if Method replaces the entry while the target is running.
        target = it->second;
    }
    return target(args);
}

}  // namespace Engine::Android
