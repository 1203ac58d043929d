#pragma once
// The game's side of the bridge: handles on Android classes and objects.
//
//   AndroidJavaClass utils("com.quillfern.wrappers.QuillUtils");
//   bool dark = utils.CallStatic<bool>("GetIsDarkMode");
//   utils.CallStatic("SetStatusBarStyle", true);
//
// Calls run synchronously on the calling thread. Errors raised on the
// Android side (missing class or method, a failing method) arrive as
// JavaException; nothing is caught here.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/android/java_object.h"
#include "engine/android/java_value.h"

namespace Engine::Android {

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(JavaObjectPtr object) : _object(std::move(object)) {}
    // Makes a new object of the class through its constructor.
    static AndroidJavaObject New(std::string_view className, const JavaArgs& args = {});

    [[nodiscard]] bool IsNull() const { return !_object; }
    [[nodiscard]] const JavaObjectPtr& Raw() const { return _object; }

    // Call<R>(method, args...): R is void (the default) or the result type.
    template <typename R = void, typename... Args>
    R Call(std::string_view method, Args&&... args) const {
        auto result = CallRaw(method, MakeArgs(std::forward<Args>(args)...));
        if constexpr (!std::is_void_v<R>) return FromJava<R>(result);
    }
    JavaValue CallRaw(std::string_view method, const JavaArgs& args) const;

private:
    JavaObjectPtr _object;
};

class AndroidJavaClass {
public:
    // Looks the class up; raises java.lang.ClassNotFoundException when the
    // Android side has no such class.
    explicit AndroidJavaClass(std::string_view className);

    [[nodiscard]] std::string_view Name() const { return _class->Name(); }

    // CallStatic<R>(method, args...): R is void (the default) or the result type.
    template <typename R = void, typename... Args>
    R CallStatic(std::string_view method, Args&&... args) const {
        auto result = CallStaticRaw(method, MakeArgs(std::forward<Args>(args)...));
        if constexpr (!std::is_void_v<R>) return FromJava<R>(result);
    }
    template <typename T>
    T GetStatic(std::string_view field) const {
        return FromJava<T>(_class->GetStatic(field));
    }

    JavaValue CallStaticRaw(std::string_view method, const JavaArgs& args) const;
    // Public method names of the class, as reflection lists them.
    [[nodiscard]] std::vector<std::string> MethodNames() const { return _class->MethodNames(); }

private:
    std::shared_ptr<INativeClass> _class;
};

// The foreground activity; raises java.lang.NullPointerException when the
// Android side has none.
AndroidJavaObject CurrentActivity();

}  // namespace Engine::Android
