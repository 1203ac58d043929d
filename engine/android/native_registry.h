#pragma once
// The process-wide table of Android classes. Whatever plays the Android side
// (the desktop stand-in in the app and in tests) registers its classes here;
// the bridge's lookups (AndroidJavaClass, raw FindClass) resolve through it.
// Thread-safe.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_object.h"

namespace Engine::Android {

class NativeRegistry {
public:
    // Adds a class, replacing one of the same name.
    static void Register(std::shared_ptr<INativeClass> nativeClass);
    static void Unregister(std::string_view name);
    // Finds a class by dotted ("a.b.C") or slashed ("a/b/C") name; null when
    // absent.
    static std::shared_ptr<INativeClass> Find(std::string_view name);
    [[nodiscard]] static std::vector<std::string> ClassNames();

    // The foreground activity object, as the Android side sets it.
    static void SetCurrentActivity(JavaObjectPtr activity);
    static JavaObjectPtr CurrentActivity();

    // Removes every class and the activity.
    static void Clear();

    // Dotted form of a slashed class name.
    static std::string DottedName(std::string_view name);
};

}  // namespace Engine::Android
