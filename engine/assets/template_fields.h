#pragma once
// Readers for template fields, shared by every layer that registers
// components: each reads one JSON value into its target and answers an
// error text when the value has the wrong form. Field() and RefField() add
// a setter to a registry entry; RefField resolves a path from the
// template's root to a component of that object once the whole tree exists.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/ui/color.h"

namespace Engine::Assets {

using FieldError = std::optional<std::string>;

FieldError ReadFloat(const nlohmann::json& j, float& out);
FieldError ReadBool(const nlohmann::json& j, bool& out);
FieldError ReadInt(const nlohmann::json& j, int& out);
FieldError ReadString(const nlohmann::json& j, std::string& out);
FieldError ReadVector2(const nlohmann::json& j, Vector2& out);
FieldError ReadColor(const nlohmann::json& j, UI::Color& out);

// A name from `names`, stored as its index.
template <typename E, std::size_t N>
FieldError ReadEnum(const nlohmann::json& j, const char* const (&names)[N], E& out) {
    if (!j.is_string()) return "a name is expected";
    const auto s = j.get<std::string>();
    for (std::size_t i = 0; i < N; ++i) {
        if (s == names[i]) {
            out = static_cast<E>(i);
            return std::nullopt;
        }
    }
    return "unknown value \"" + s + "\"";
}

template <typename T>
void Field(ComponentRegistry::Entry& e, const std::string& field,
           std::function<FieldError(T&, const nlohmann::json&)> set) {
    e.fields[field] = [set](Component& c, const nlohmann::json& j, const ObjectLookup&) {
        return set(static_cast<T&>(c), j);
    };
}

// The component `TTarget` on the object at a path (for a rect transform,
// the object's own transform).
template <typename TTarget>
TTarget* FindAt(GameObject& object) {
    if constexpr (std::is_same_v<GameObject, TTarget>)
        return &object;
    else if constexpr (std::is_base_of_v<Transform, TTarget>)
        return dynamic_cast<TTarget*>(&object.GetTransform());
    else
        return object.GetComponent<TTarget>().get();
}

template <typename T, typename TTarget>
void RefField(ComponentRegistry::Entry& e, const std::string& field, std::function<void(T&, TTarget*)> set) {
    e.referenceFields.push_back(field);
    e.fields[field] = [set](Component& c, const nlohmann::json& j, const ObjectLookup& find) -> FieldError {
        if (!j.is_string()) return "a path is expected";
        GameObject* o = find(j.get<std::string>());
        TTarget* target = o ? FindAt<TTarget>(*o) : nullptr;
        if (!target) return "nothing of the right kind at \"" + j.get<std::string>() + "\"";
        set(static_cast<T&>(c), target);
        return std::nullopt;
    };
}

template <typename T>
ComponentRegistry::Entry& RegisterType(ComponentRegistry& r, const std::string& name) {
    return r.Register(name, [](GameObject& o) -> std::shared_ptr<Component> { return o.AddComponent<T>(); });
}

}  // namespace Engine::Assets
