#pragma once
// Building blocks for whatever plays the Android side: a class and an object
// whose methods are a table of callables. Method lookups are exact and
// case-sensitive, as on Android.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_object.h"

namespace Engine::Android {

using NativeMethod = std::function<JavaValue(const JavaArgs&)>;

// An Android class with static methods and fields given as tables.
class NativeClass : public INativeClass {
public:
    explicit NativeClass(std::string name) : _name(std::move(name)) {}

    // Adds or replaces a static method.
    NativeClass& Method(std::string name, NativeMethod method);
    // Adds or replaces a static field, read through a callable.
    NativeClass& Field(std::string name, std::function<JavaValue()> getter);
    // Sets the constructor.
    NativeClass& Constructor(std::function<JavaObjectPtr(const JavaArgs&)> ctor);

    [[nodiscard]] std::string_view Name() const override { return _name; }
    [[nodiscard]] std::vector<std::string> MethodNames() const override;
    JavaValue CallStatic(std::string_view method, const JavaArgs& args) override;
    JavaValue GetStatic(std::string_view field) override;
    JavaObjectPtr New(const JavaArgs& args) override;

private:
    std::string _name;
    mutable std::mutex _mutex;
    std::map<std::string, NativeMethod, std::less<>> _methods;
    std::map<std::string, std::function<JavaValue()>, std::less<>> _fields;
    std::function<JavaObjectPtr(const JavaArgs&)> _ctor;
};

// An Android object whose instance methods are a table.
class NativeObject : public JavaObject {
public:
    explicit NativeObject(std::string className) : _className(std::move(className)) {}

    NativeObject& Method(std::string name, NativeMethod method);

    [[nodiscard]] std::string_view ClassName() const override { return _className; }
    JavaValue Call(std::string_view method, const JavaArgs& args) override;

private:
    std::string _className;
    mutable std::mutex _mutex;
    std::map<std::string, NativeMethod, std::less<>> _methods;
};

}  // namespace Engine::Android
