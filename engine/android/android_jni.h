#pragma once
// Raw native-interface calls: find a class, take method ids, build strings,
// objects and arrays, call methods, release references. Used where the game
// needs real Android objects rather than static calls (crash reports build
// an exception with stack frames).
//
// References are process-wide handles; 0 is the null reference. Every
// reference made here stays valid until DeleteLocalRef.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/android/java_value.h"

namespace Engine::Android {

struct JniRef {
    std::int64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const JniRef&) const = default;
};

struct JniMethodId {
    std::int64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

using JniArg = std::variant<JniRef, bool, std::int32_t, std::int64_t, float, double>;

class AndroidJNI {
public:
    // The class by slashed name ("java/lang/Exception"); null when absent.
    static JniRef FindClass(std::string_view slashedName);
    // A method id; null when the class has no method of that name.
    // "<init>" names the constructor.
    static JniMethodId GetMethodID(JniRef cls, std::string_view name, std::string_view signature);
    static JniMethodId GetStaticMethodID(JniRef cls, std::string_view name, std::string_view signature);

    static JniRef NewStringUTF(std::string_view text);
    // Makes an object through its constructor id; raises JavaException from
    // the Android side.
    static JniRef NewObject(JniRef cls, JniMethodId ctor, const std::vector<JniArg>& args);
    static JniRef NewObjectArray(std::int32_t length, JniRef elementClass, JniRef initial);
    static void SetObjectArrayElement(JniRef array, std::int32_t index, JniRef value);

    static void CallVoidMethod(JniRef object, JniMethodId method, const std::vector<JniArg>& args);
    static void CallStaticVoidMethod(JniRef cls, JniMethodId method, const std::vector<JniArg>& args);

    static void DeleteLocalRef(JniRef ref);
    // Number of live references, for leak checks.
    [[nodiscard]] static std::size_t LocalRefCount();

    // The value behind a reference (text, object), JavaNull for null.
    static JavaValue Resolve(JniRef ref);
};

}  // namespace Engine::Android
