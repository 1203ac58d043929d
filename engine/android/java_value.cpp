/*
 * Converts bridge values to C++ types and to text. Each FromJava specialization probes the variant
 * for the exact type first, then for the types it accepts as widening or null, and hands the rest
 * to BadCast. BadCast does not return, which is why these functions can end without a return
 * statement.
 */
#include "engine/android/java_value.h"

#include "engine/android/java_object.h"

namespace Engine::Android {

namespace {

std::string TypeName(const JavaValue& value) {
    // Indexed by the variant's position, so the order must match the alternatives of JavaValue; an
    // int is alternative 2 and gives "int". A new alternative needs its name at the same place.
    static constexpr const char* Names[] = {"null",   "boolean", "int",    "long", "float",
                                            "double", "String",  "Object", "Proxy"};
    return Names[value.index()];
}

// Reading the int 3 as a bool gives "int cannot be cast to boolean".
[[noreturn]] void BadCast(const JavaValue& value, const char* wanted) {
    ThrowJava(JavaErrors::ClassCast, TypeName(value) + " cannot be cast to " + wanted);
}

}  // namespace

std::string ToDebugString(const JavaValue& value) {
    struct Visitor {
        std::string operator()(JavaNull) const { return "null"; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return std::to_string(v); }
        std::string operator()(double v) const { return std::to_string(v); }
        // Text is returned without quotes, so the string "null" looks the same as a null value.
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const JavaObjectPtr& v) const {
            // A JavaValue built directly from an empty pointer is not JavaNull, so the pointer is
            // tested before it is used.
            return v ? std::string(v->ClassName()) + "@object" : "null";
        }
        std::string operator()(const JavaProxyPtr& v) const {
            return v ? std::string(v->InterfaceName()) + "@proxy" : "null";
        }
    };
    return std::visit(Visitor{}, value);
}

template <>
bool FromJava<bool>(const JavaValue& value) {
    // Numbers are not read as truth values; even 0 and 1 are refused.
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    BadCast(value, "boolean");
}

template <>
std::int32_t FromJava<std::int32_t>(const JavaValue& value) {
    // A long is refused even when its value would fit, since narrowing is not done.
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    BadCast(value, "int");
}

template <>
std::int64_t FromJava<std::int64_t>(const JavaValue& value) {
    if (const auto* l = std::get_if<std::int64_t>(&value)) return *l;
    // Widening keeps the exact value: an int 7 becomes the long 7.
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    BadCast(value, "long");
}

template <>
float FromJava<float>(const JavaValue& value) {
    if (const auto* f = std::get_if<float>(&value)) return *f;
    // Large integers are rounded, as a float has 24 bits of precision: 16777217 becomes 16777216.
    // A double is refused.
    if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
    if (const auto* l = std::get_if<std::int64_t>(&value)) return static_cast<float>(*l);
    BadCast(value, "float");
}

template <>
double FromJava<double>(const JavaValue& value) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* f = std::get_if<float>(&value)) return *f;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    // Integers beyond 53 bits may be rounded here; the int and float cases above are exact.
    if (const auto* l = std::get_if<std::int64_t>(&value)) return static_cast<double>(*l);
    BadCast(value, "double");
}

template <>
std::string FromJava<std::string>(const JavaValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    // Null and empty text become the same result; ask for the optional form when the difference
    // matters.
    if (std::holds_alternative<JavaNull>(value)) return {};
    BadCast(value, "String");
}

template <>
std::optional<std::string> FromJava<std::optional<std::string>>(const JavaValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (std::holds_alternative<JavaNull>(value)) return std::nullopt;
    BadCast(value, "String");
}

template <>
JavaObjectPtr FromJava<JavaObjectPtr>(const JavaValue& value) {
    if (const auto* o = std::get_if<JavaObjectPtr>(&value)) return *o;
    // The caller gets a null pointer for null and must test it before calling methods.
    if (std::holds_alternative<JavaNull>(value)) return nullptr;
    BadCast(value, "Object");
}

template <>
JavaProxyPtr FromJava<JavaProxyPtr>(const JavaValue& value) {
    // Proxies and objects are separate alternatives, so neither can be read as the other.
    if (const auto* p = std::get_if<JavaProxyPtr>(&value)) return *p;
    if (std::holds_alternative<JavaNull>(value)) return nullptr;
    BadCast(value, "Proxy");
}

}  // namespace Engine::Android
