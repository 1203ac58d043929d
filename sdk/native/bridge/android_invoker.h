#pragma once
// The one road to the native SDK's Android classes: a static call on the
// class of a module, void or with a result. Nothing here catches: an error
// raised on the Android side (missing class or method, a failing method)
// reaches the caller as Engine::Android::JavaException.

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/android/android_java_class.h"
#include "sdk/native/bridge/android_module.h"
#include "sdk/native/bridge/native_log.h"

namespace Quillfern::Native {

using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

class IAndroidNativeInvoker {
public:
    virtual ~IAndroidNativeInvoker() = default;
    // Calls a static method with the argument array; JavaNull for void.
    virtual JavaValue CallStaticRaw(std::string_view method, const JavaArgs& args) = 0;

    void CallStatic(std::string_view method, const JavaArgs& args) { CallStaticRaw(method, args); }
    template <typename T>
    T CallStatic(std::string_view method, const JavaArgs& args) {
        return Engine::Android::FromJava<T>(CallStaticRaw(method, args));
    }
};

// The handle on one Android class, made from its name.
class AndroidNativeInvoker final : public IAndroidNativeInvoker {
public:
    explicit AndroidNativeInvoker(std::string_view className) : _class(className) {}
    JavaValue CallStaticRaw(std::string_view method, const JavaArgs& args) override {
        return _class.CallStaticRaw(method, args);
    }
    [[nodiscard]] const Engine::Android::AndroidJavaClass& Class() const { return _class; }

private:
    Engine::Android::AndroidJavaClass _class;
};

class AndroidInvoker {
public:
    // The class name of the module. EngineUtils and values outside 0..18
    // throw std::out_of_range naming "androidModule".
    static std::string GetNativeClassName(AndroidModule module);
    // The cached handle of the module, made on first use. A value of 19 or
    // more throws std::invalid_argument "Wrong android module type: {0}"; a
    // negative one std::out_of_range.
    static IAndroidNativeInvoker& GetNativeClass(AndroidModule module);
    // A new, uncached handle.
    static std::unique_ptr<AndroidNativeInvoker> GetInvoker(AndroidModule module);

    // CallStatic<R>(module, method, tag, args...): a static call on the
    // module's class; R is void (the default) or the result type (bool,
    // int32, int64, float, text).
    template <typename R = void, typename... Args>
    static R CallStatic(AndroidModule module, std::string_view method, std::string_view tag, Args&&... args) {
        auto list = Engine::Android::MakeArgs(std::forward<Args>(args)...);
        LogCall(module, method, tag, list);
        auto result = GetNativeClass(module).CallStaticRaw(method, list);
        if constexpr (!std::is_void_v<R>) return Engine::Android::FromJava<R>(result);
    }

    // The module's version: the first "d.d" or "d.d.d" in its answer to
    // "GetModuleVersion", or the whole answer when there is none.
    static std::string GetModuleVersion(AndroidModule module);
    // Whether the module's class has a public method of exactly that name;
    // false on any failure.
    static bool IsMethodAvailable(AndroidModule module, std::string_view method, std::string_view tag);

    // The version text found in a native answer (see GetModuleVersion).
    static std::string ExtractVersion(const std::string& answer);

private:
    static void LogCall(AndroidModule module, std::string_view method, std::string_view tag, const JavaArgs& args);
};

}  // namespace Quillfern::Native
