#pragma once
// ComponentRegistry: the names under which templates may add components and
// set their fields. The engine registers its UI components here
// (RegisterUiComponents); higher layers (the SDK's type registry) add their
// own types through the same Register call, so one registry serves template
// lookup without the engine knowing those layers.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"

namespace Engine {
class GameObject;
}

namespace Engine::Assets {

// Resolves a reference to another object of the same template instance by
// its path from the template's root ("Body/Title"; "" is the root).
using ObjectLookup = std::function<GameObject*(const std::string& path)>;

// Sets one field from JSON; returns an error text, or nothing on success.
using FieldSetter = std::function<std::optional<std::string>(Component&, const nlohmann::json&, const ObjectLookup&)>;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>(GameObject&)>;

    struct Entry {
        Factory add;
        std::map<std::string, FieldSetter> fields;
        // Fields whose setters look objects up run after the whole tree exists.
        std::vector<std::string> referenceFields;
    };

    // Registers (or replaces) a component type. The returned entry takes
    // the fields.
    Entry& Register(const std::string& name, Factory add);
    [[nodiscard]] const Entry* Find(const std::string& name) const;

    // The process-wide registry (with the engine's UI components).
    [[nodiscard]] static ComponentRegistry& Shared();

private:
    std::map<std::string, Entry> _entries;
};

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine::Assets
