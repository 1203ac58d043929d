#pragma once
// Screen templates: JSON trees of UI objects under data/templates/, made
// into live objects by name.
//
//   { "variants": [ { "device": "phone" | "tablet",
//                     "orientation": "portrait" | "landscape" | "any",
//                     "root": NODE }, ... ] }      (or just { "root": NODE })
//   NODE = { "name": "...", "active": true,
//            "rect": { "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y],
//                      "anchoredPosition": [x,y], "sizeDelta": [x,y] },
//            "components": [ { "type": "Image", "color": "#RRGGBBAA", ... } ],
//            "children": [ NODE, ... ] }
//
// The variant picked: the device's own kind with its orientation, then its
// kind in any orientation, then the other kind the same way. Fields that
// name other objects hold their path from the template's root
// ("Body/Title"). Loading checks everything first: an unknown component,
// field or value refuses the whole template with a message naming the
// template and the field, and nothing is created.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/platform/device_profile.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::Assets {

struct TemplateResult {
    std::shared_ptr<GameObject> object;  // null on failure
    std::string error;
};

class TemplateStore {
public:
    // Templates are read from `folder` (normally <data>/templates).
    explicit TemplateStore(std::string folder, const ComponentRegistry& registry = ComponentRegistry::Shared());

    // Makes template `name` for the given device kind and orientation under
    // `parent` (null: a scene root).
    [[nodiscard]] TemplateResult Instantiate(const std::string& name, DeviceKind kind, bool landscape,
                                             Transform* parent = nullptr) const;
    // The same for the current screen: its device kind, landscape when
    // wider than high.
    [[nodiscard]] TemplateResult InstantiateForScreen(const std::string& name, Transform* parent = nullptr) const;
    // The same from JSON text (`name` is used in messages).
    [[nodiscard]] TemplateResult InstantiateFromText(const std::string& name, const std::string& text, DeviceKind kind,
                                                     bool landscape, Transform* parent = nullptr) const;

private:
    std::string _folder;
    const ComponentRegistry& _registry;
};

}  // namespace Engine::Assets
