/*
 * Maps component names to their factories and field setters, with one shared registry that is
 * filled with the UI components on first use.
 */
#include "engine/assets/component_registry.h"

namespace Engine::Assets {

ComponentRegistry::Entry& ComponentRegistry::Register(const std::string& name, Factory add) {
    Entry& e = _entries[name];
    // Drops the fields of an earlier registration under this name, so none outlive their factory.
    e = Entry{};
    e.add = std::move(add);
    return e;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry = [] {
        ComponentRegistry r;
        RegisterUiComponents(r);
        return r;
    }();
    return registry;
}

}  // namespace Engine::Assets
