#pragma once
// Small helpers for registering live-ops components with the template
// loader: each name once, and fields that take a flag, a number, a text or
// a path to another part of the same template.

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"

namespace LiveOps::TemplateFields {

namespace A = Engine::Assets;

// The entry to fill, or null when the name is registered already.
template <typename T>
A::ComponentRegistry::Entry* Register(A::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) != nullptr) return nullptr;
    return &A::RegisterType<T>(registry, name);
}
template <typename T>
void Float(A::ComponentRegistry::Entry& entry, const char* name, float T::*field) {
    A::Field<T>(entry, name, [field](T& c, const nlohmann::json& j) { return A::ReadFloat(j, c.*field); });
}
template <typename T>
void Bool(A::ComponentRegistry::Entry& entry, const char* name, bool T::*field) {
    A::Field<T>(entry, name, [field](T& c, const nlohmann::json& j) { return A::ReadBool(j, c.*field); });
}
template <typename T>
void Text(A::ComponentRegistry::Entry& entry, const char* name, std::string T::*field) {
    A::Field<T>(entry, name, [field](T& c, const nlohmann::json& j) { return A::ReadString(j, c.*field); });
}
template <typename T, typename TTarget>
void Ref(A::ComponentRegistry::Entry& entry, const char* name, TTarget* T::*field) {
    A::RefField<T, TTarget>(entry, name, [field](T& c, TTarget* target) { c.*field = target; });
}

}  // namespace LiveOps::TemplateFields
