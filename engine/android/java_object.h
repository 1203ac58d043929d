#pragma once
// The three kinds of things the bridge reaches:
//  - JavaObject: an object that lives on the Android side (an activity, an
//    exception, an array); the game calls its methods.
//  - AndroidJavaProxy: an object of the game that implements an Android
//    interface (a callback); the Android side calls its methods, on any
//    thread.
//  - INativeClass: an Android class with static methods, fields and
//    constructors, registered in the NativeRegistry by whatever plays the
//    Android side.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_value.h"

namespace Engine::Android {

class JavaObject {
public:
    virtual ~JavaObject() = default;
    // Dotted class name, e.g. "java.lang.Exception".
    [[nodiscard]] virtual std::string_view ClassName() const = 0;
    // Calls an instance method. Unknown methods raise java.lang.NoSuchMethodError.
    virtual JavaValue Call(std::string_view method, const JavaArgs& args) = 0;
};

// An object array made by the raw calls (NewObjectArray) or by the Android
// side. Elements are values; absent elements are JavaNull.
class JavaArray final : public JavaObject {
public:
    JavaArray(std::string elementClass, std::size_t length)
        : _elementClass(std::move(elementClass)), _elements(length, JavaNull{}) {}

    [[nodiscard]] std::string_view ClassName() const override { return "[Ljava.lang.Object;"; }
    JavaValue Call(std::string_view method, const JavaArgs& args) override;

    [[nodiscard]] const std::string& ElementClass() const { return _elementClass; }
    [[nodiscard]] std::size_t Length() const;
    // Throws java.lang.ArrayIndexOutOfBoundsException for a bad index.
    void Set(std::size_t index, JavaValue value);
    [[nodiscard]] JavaValue Get(std::size_t index) const;

private:
    std::string _elementClass;
    mutable std::mutex _mutex;
    std::vector<JavaValue> _elements;
};

// Base of game-side objects that implement an Android interface. Override
// Invoke; the default answers every method with NoSuchMethodError.
class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
    virtual ~AndroidJavaProxy() = default;

    // Dotted interface name, e.g. "com.quillfern.engine.JavaMessageHandler".
    [[nodiscard]] const std::string& InterfaceName() const { return _interfaceName; }

    // Called by the Android side, on the thread it runs on.
    virtual JavaValue Invoke(std::string_view method, const JavaArgs& args);

private:
    std::string _interfaceName;
};

// An Android class as the Android side offers it.
class INativeClass {
public:
    virtual ~INativeClass() = default;
    // Dotted class name, e.g. "com.quillfern.wrappers.QuillUtils".
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // Names of the public methods (static and instance), as getMethods lists them.
    [[nodiscard]] virtual std::vector<std::string> MethodNames() const = 0;
    // Static method call; void methods answer JavaNull.
    virtual JavaValue CallStatic(std::string_view method, const JavaArgs& args) = 0;
    // Static field read; the default raises java.lang.NoSuchFieldError.
    virtual JavaValue GetStatic(std::string_view field);
    // Constructor; the default raises java.lang.NoSuchMethodError for "<init>".
    virtual JavaObjectPtr New(const JavaArgs& args);
};

}  // namespace Engine::Android
