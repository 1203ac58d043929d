/*
 * Emulates the raw native interface with two process-wide tables, one from reference ids to
 * classes or values and one from method ids to class and name. A call first turns its ids back
 * into shared pointers and values, then runs the method through INativeClass or JavaObject by
 * name. The one mutex guards both tables and both counters; it is not recursive, so helpers that
 * take it must be called without it held. Methods and constructors run outside the lock and may
 * therefore use this interface themselves.
 */
#include "engine/android/android_jni.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/android/java_object.h"
#include "engine/android/native_registry.h"

namespace Engine::Android {

namespace {

// Holding the owner keeps the class alive, and entries are not erased here, so a method id
// outlives the class reference it was taken from.
struct MethodEntry {
    std::shared_ptr<INativeClass> owner;
    std::string name;
    bool isStatic = false;
};

using RefValue = std::variant<std::shared_ptr<INativeClass>, JavaValue>;

struct JniState {
    std::mutex mutex;
    std::int64_t nextRef = 0;
    std::int64_t nextMethod = 0;
    std::map<std::int64_t, RefValue> refs;
    std::map<std::int64_t, MethodEntry> methods;
};

JniState& State() {
    static JniState state;
    return state;
}

JniRef AddRef(RefValue value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Counting up before use makes the first id 1 and leaves 0 for the null reference. Ids are not
    // reused, so a deleted reference is reported as invalid instead of naming a newer value.
    const auto id = ++state.nextRef;
    state.refs.emplace(id, std::move(value));
    return JniRef{id};
}

// Returns a shared pointer copied under the lock, so the class survives even if another thread
// deletes the reference during the call. A null reference has id 0, is not in the table, and
// raises NullPointerException.
std::shared_ptr<INativeClass> ClassOf(JniRef cls) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.refs.find(cls.Id);
    if (it == state.refs.end()) ThrowJava(JavaErrors::NullPointer, "invalid class reference");
    const auto* nativeClass = std::get_if<std::shared_ptr<INativeClass>>(&it->second);
    if (!nativeClass) ThrowJava(JavaErrors::IllegalArgument, "reference is not a class");
    return *nativeClass;
}

// Returns a copy because the lock ends with this function. The null id from a failed lookup raises
// NoSuchMethodError here, at the call.
MethodEntry MethodOf(JniMethodId method) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.methods.find(method.Id);
    if (it == state.methods.end()) ThrowJava(JavaErrors::NoSuchMethod, "invalid method id");
    return it->second;
}

JniMethodId AddMethod(JniRef cls, std::string_view name, bool isStatic) {
    // Must run before the lock below, since ClassOf takes the same mutex.
    auto owner = ClassOf(cls);
    // Constructors skip the name check, so an id for "<init>" says nothing about whether the class
    // can be built; a class without a constructor fails in NewObject.
    if (name != "<init>") {
        const auto names = owner->MethodNames();
        bool found = false;
        for (const auto& n : names) found = found || n == name;
        if (!found) return {};
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const auto id = ++state.nextMethod;
    state.methods.emplace(id, MethodEntry{std::move(owner), std::string(name), isStatic});
    return JniMethodId{id};
}

// Keeps the argument order and swaps each reference for its value: a text reference to "boom"
// followed by 7 becomes the string "boom" and the int 7. A null reference becomes JavaNull, while
// a class reference raises IllegalArgumentException.
JavaArgs ToArgs(const std::vector<JniArg>& args) {
    JavaArgs out;
    out.reserve(args.size());
    for (const auto& arg : args) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, JniRef>) {
                    out.push_back(AndroidJNI::Resolve(v));
                } else {
                    out.push_back(v);
                }
            },
            arg);
    }
    return out;
}

}  // namespace

JniRef AndroidJNI::FindClass(std::string_view slashedName) {
    auto cls = NativeRegistry::Find(slashedName);
    if (!cls) return {};
    return AddRef(std::move(cls));
}

JniMethodId AndroidJNI::GetMethodID(JniRef cls, std::string_view name, std::string_view) {
    return AddMethod(cls, name, false);
}

JniMethodId AndroidJNI::GetStaticMethodID(JniRef cls, std::string_view name, std::string_view) {
    return AddMethod(cls, name, true);
}

JniRef AndroidJNI::NewStringUTF(std::string_view text) {
    return AddRef(JavaValue(std::string(text)));
}

JniRef AndroidJNI::NewObject(JniRef cls, JniMethodId ctor, const std::vector<JniArg>& args) {
    auto owner = ClassOf(cls);
    auto method = MethodOf(ctor);
    if (method.name != "<init>") ThrowJava(JavaErrors::IllegalArgument, "not a constructor id");
    auto object = owner->New(ToArgs(args));
    return AddRef(JavaValue(std::move(object)));
}

JniRef AndroidJNI::NewObjectArray(std::int32_t length, JniRef elementClass, JniRef initial) {
    // Checked before the cast to size_t, where -1 would turn into a huge length.
    if (length < 0) ThrowJava("java.lang.NegativeArraySizeException", std::to_string(length));
    auto cls = ClassOf(elementClass);
    auto array = std::make_shared<JavaArray>(std::string(cls->Name()), static_cast<std::size_t>(length));
    // With a null initial reference the elements keep the JavaNull set by the JavaArray
    // constructor.
    if (initial) {
        const auto value = Resolve(initial);
        for (std::int32_t i = 0; i < length; ++i) array->Set(static_cast<std::size_t>(i), value);
    }
    return AddRef(JavaValue(JavaObjectPtr(std::move(array))));
}

void AndroidJNI::SetObjectArrayElement(JniRef array, std::int32_t index, JniRef value) {
    auto object = FromJava<JavaObjectPtr>(Resolve(array));
    // A null array reference resolves to a null pointer, which the cast passes on, so it also ends
    // in the "not an array" error.
    auto* javaArray = dynamic_cast<JavaArray*>(object.get());
    if (!javaArray) ThrowJava(JavaErrors::IllegalArgument, "reference is not an array");
    // Only negative indexes are caught here; an index past the end is caught by JavaArray::Set.
    if (index < 0) ThrowJava("java.lang.ArrayIndexOutOfBoundsException", std::to_string(index));
    javaArray->Set(static_cast<std::size_t>(index), Resolve(value));
}

void AndroidJNI::CallVoidMethod(JniRef object, JniMethodId method, const std::vector<JniArg>& args) {
    auto entry = MethodOf(method);
    auto target = FromJava<JavaObjectPtr>(Resolve(object));
    if (!target) ThrowJava(JavaErrors::NullPointer, "call of " + entry.name + " on null");
    target->Call(entry.name, ToArgs(args));
}

void AndroidJNI::CallStaticVoidMethod(JniRef cls, JniMethodId method, const std::vector<JniArg>& args) {
    auto owner = ClassOf(cls);
    auto entry = MethodOf(method);
    owner->CallStatic(entry.name, ToArgs(args));
}

void AndroidJNI::DeleteLocalRef(JniRef ref) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Erasing an unknown id or 0 does nothing, so deleting a reference twice is harmless.
    state.refs.erase(ref.Id);
}

std::size_t AndroidJNI::LocalRefCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.refs.size();
}

JavaValue AndroidJNI::Resolve(JniRef ref) {
    if (!ref) return JavaNull{};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.refs.find(ref.Id);
    if (it == state.refs.end()) ThrowJava(JavaErrors::NullPointer, "deleted or invalid reference");
    // The value is copied out under the lock; objects are copied as shared pointers, so the caller
    // reaches the same object.
    if (const auto* value = std::get_if<JavaValue>(&it->second)) return *value;
    ThrowJava(JavaErrors::IllegalArgument, "a class reference is not a value");
}

}  // namespace Engine::Android
