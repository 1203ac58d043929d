/*
 * Turns class names into handles through NativeRegistry and forwards calls by method name to the
 * class or object behind them. A failed lookup is raised at once as a JavaException, so a class
 * handle is not built around null.
 */
#include "engine/android/android_java_class.h"

#include "engine/android/native_registry.h"

namespace Engine::Android {

AndroidJavaObject AndroidJavaObject::New(std::string_view className, const JavaArgs& args) {
    auto cls = NativeRegistry::Find(className);
    if (!cls) ThrowJava(JavaErrors::ClassNotFound, NativeRegistry::DottedName(className));
    return AndroidJavaObject(cls->New(args));
}

JavaValue AndroidJavaObject::CallRaw(std::string_view method, const JavaArgs& args) const {
    // A default-constructed handle holds no object, so this check has to come before the
    // dereference.
    if (!_object) ThrowJava(JavaErrors::NullPointer, "call of " + std::string(method) + " on null");
    return _object->Call(method, args);
}

AndroidJavaClass::AndroidJavaClass(std::string_view className) : _class(NativeRegistry::Find(className)) {
    // CallStaticRaw, Name and GetStatic use _class unchecked and rely on this throw.
    if (!_class) ThrowJava(JavaErrors::ClassNotFound, NativeRegistry::DottedName(className));
}

JavaValue AndroidJavaClass::CallStaticRaw(std::string_view method, const JavaArgs& args) const {
    return _class->CallStatic(method, args);
}

AndroidJavaObject CurrentActivity() {
    auto activity = NativeRegistry::CurrentActivity();
    if (!activity) ThrowJava(JavaErrors::NullPointer, "no current activity");
    return AndroidJavaObject(std::move(activity));
}

}  // namespace Engine::Android
