/*
 * Holds the element access of JavaArray, which locks its own mutex for each operation, and the
 * default answers of the base types, which raise the matching Java error with the full member
 * name.
 */
#include "engine/android/java_object.h"

namespace Engine::Android {

// Arrays offer no methods by name; elements are reached through Get and Set.
JavaValue JavaArray::Call(std::string_view method, const JavaArgs&) {
    ThrowJava(JavaErrors::NoSuchMethod, std::string(ClassName()) + "." + std::string(method));
}

std::size_t JavaArray::Length() const {
    std::lock_guard lock(_mutex);
    return _elements.size();
}

void JavaArray::Set(std::size_t index, JavaValue value) {
    std::lock_guard lock(_mutex);
    if (index >= _elements.size()) {
        // The text reads the size directly, because Length() would lock the same mutex again.
        // Writing index 2 of a two-element array reports "index 2 length 2".
        ThrowJava("java.lang.ArrayIndexOutOfBoundsException",
                  "index " + std::to_string(index) + " length " + std::to_string(_elements.size()));
    }
    _elements[index] = std::move(value);
}

JavaValue JavaArray::Get(std::size_t index) const {
    std::lock_guard lock(_mutex);
    if (index >= _elements.size()) {
        ThrowJava("java.lang.ArrayIndexOutOfBoundsException",
                  "index " + std::to_string(index) + " length " + std::to_string(_elements.size()));
    }
    return _elements[index];
}

// Overrides can end with this call to refuse the names they do not handle.
JavaValue AndroidJavaProxy::Invoke(std::string_view method, const JavaArgs&) {
    ThrowJava(JavaErrors::NoSuchMethod, _interfaceName + "." + std::string(method));
}

JavaValue INativeClass::GetStatic(std::string_view field) {
    ThrowJava(JavaErrors::NoSuchField, std::string(Name()) + "." + std::string(field));
}

JavaObjectPtr INativeClass::New(const JavaArgs&) {
    ThrowJava(JavaErrors::NoSuchMethod, std::string(Name()) + ".<init>");
}

}  // namespace Engine::Android
