#pragma once
// Values that cross the bridge between the game and the Android side: the
// argument and result types of static calls, object calls and proxy calls.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Android {

class JavaObject;
class AndroidJavaProxy;

// The null reference (an absent text, an absent object).
struct JavaNull {
    bool operator==(const JavaNull&) const = default;
};

using JavaObjectPtr = std::shared_ptr<JavaObject>;
using JavaProxyPtr = std::shared_ptr<AndroidJavaProxy>;

// One value passed to or returned from the Android side. Void results are
// JavaNull. Arrays travel as objects (see JavaArray).
using JavaValue =
    std::variant<JavaNull, bool, std::int32_t, std::int64_t, float, double, std::string, JavaObjectPtr, JavaProxyPtr>;

using JavaArgs = std::vector<JavaValue>;

// An error raised on the Android side (missing class, missing method, an
// exception thrown by the method). It reaches the caller unchanged.
class JavaException : public std::runtime_error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), _javaClass(std::move(javaClass)) {}

    // The Java exception class, e.g. "java.lang.NoSuchMethodError".
    [[nodiscard]] const std::string& JavaClass() const { return _javaClass; }

private:
    std::string _javaClass;
};

namespace JavaErrors {
inline constexpr std::string_view ClassNotFound = "java.lang.ClassNotFoundException";
inline constexpr std::string_view NoSuchMethod = "java.lang.NoSuchMethodError";
inline constexpr std::string_view NoSuchField = "java.lang.NoSuchFieldError";
inline constexpr std::string_view ClassCast = "java.lang.ClassCastException";
inline constexpr std::string_view IllegalArgument = "java.lang.IllegalArgumentException";
inline constexpr std::string_view NullPointer = "java.lang.NullPointerException";
}  // namespace JavaErrors

[[noreturn]] inline void ThrowJava(std::string_view javaClass, const std::string& message) {
    throw JavaException(std::string(javaClass), message);
}

// Text of a value for logs and error messages ("null", "true", "42", "abc").
std::string ToDebugString(const JavaValue& value);

// Makes a JavaValue from a plain C++ argument.
inline JavaValue ToJava(JavaValue v) {
    return v;
}
inline JavaValue ToJava(std::nullptr_t) {
    return JavaNull{};
}
inline JavaValue ToJava(const char* v) {
    return v ? JavaValue(std::string(v)) : JavaValue(JavaNull{});
}
inline JavaValue ToJava(std::string_view v) {
    return std::string(v);
}
inline JavaValue ToJava(const std::string& v) {
    return v;
}
inline JavaValue ToJava(std::string&& v) {
    return std::move(v);
}
inline JavaValue ToJava(const std::optional<std::string>& v) {
    return v ? JavaValue(*v) : JavaValue(JavaNull{});
}
inline JavaValue ToJava(bool v) {
    return v;
}
inline JavaValue ToJava(std::int32_t v) {
    return v;
}
inline JavaValue ToJava(std::int64_t v) {
    return v;
}
inline JavaValue ToJava(float v) {
    return v;
}
inline JavaValue ToJava(double v) {
    return v;
}
template <typename T>
requires std::is_base_of_v<JavaObject, T> JavaValue ToJava(std::shared_ptr<T> v) {
    return v ? JavaValue(JavaObjectPtr(std::move(v))) : JavaValue(JavaNull{});
}
template <typename T>
requires std::is_base_of_v<AndroidJavaProxy, T> JavaValue ToJava(std::shared_ptr<T> v) {
    return v ? JavaValue(JavaProxyPtr(std::move(v))) : JavaValue(JavaNull{});
}

template <typename... Args>
JavaArgs MakeArgs(Args&&... args) {
    JavaArgs out;
    out.reserve(sizeof...(Args));
    (out.push_back(ToJava(std::forward<Args>(args))), ...);
    return out;
}

// Converts a result to T as the bridge does for typed calls: exact types,
// integer widening (int -> long, int/long -> float/double), null -> absent
// text. Anything else raises java.lang.ClassCastException.
template <typename T>
T FromJava(const JavaValue& value);

template <>
inline JavaValue FromJava<JavaValue>(const JavaValue& value) {
    return value;
}
template <>
bool FromJava<bool>(const JavaValue& value);
template <>
std::int32_t FromJava<std::int32_t>(const JavaValue& value);
template <>
std::int64_t FromJava<std::int64_t>(const JavaValue& value);
template <>
float FromJava<float>(const JavaValue& value);
template <>
double FromJava<double>(const JavaValue& value);
template <>
std::string FromJava<std::string>(const JavaValue& value);  // null -> ""
template <>
std::optional<std::string> FromJava<std::optional<std::string>>(const JavaValue& value);
template <>
JavaObjectPtr FromJava<JavaObjectPtr>(const JavaValue& value);
template <>
JavaProxyPtr FromJava<JavaProxyPtr>(const JavaValue& value);

// Helpers for the Android side reading arguments: the argument at `index`
// converted like a result, or java.lang.IllegalArgumentException when the
// call has fewer arguments.
template <typename T>
T ArgAt(const JavaArgs& args, std::size_t index) {
    if (index >= args.size()) {
        ThrowJava(JavaErrors::IllegalArgument,
                  "missing argument " + std::to_string(index) + " of " + std::to_string(args.size()));
    }
    return FromJava<T>(args[index]);
}

}  // namespace Engine::Android
