#pragma once
// Registration of popup components and windows with the template loader, and
// loading a popup window from its template onto the shared template shelf
// into a popups scene-settings holder (the phone and tablet lists alike).

#include <memory>
#include <string>

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Core {

template <typename T>
void RegisterPopupComponent(Engine::Assets::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) == nullptr) Engine::Assets::RegisterType<T>(registry, name);
}

// A window component, with its "isOneOff" field.
template <typename TVc>
void RegisterPopupWindow(Engine::Assets::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) != nullptr) return;
    auto& entry = Engine::Assets::RegisterType<TVc>(registry, name);
    Engine::Assets::Field<TVc>(entry, "isOneOff", [](TVc& window, const nlohmann::json& j) {
        return Engine::Assets::ReadBool(j, window.isOneOff);
    });
}

// The template `name` made on the shelf and its window added to `out`; a
// template that cannot be made, or has no `TVc`, adds "<name>: <why>" to
// `out.Error` (`missing` when the template gave no reason).
template <typename TVc>
void LoadPopupWindow(Engine::Assets::TemplateStore& store, const char* name, CommonPopupsSceneSettings& out,
                     const char* missing = "no popup component") {
    auto made = store.InstantiateForScreen(name, &UI::Templates::Shelf().GetTransform());
    std::shared_ptr<TVc> window;
    if (made.object) {
        window = made.object->GetComponent<TVc>();
        out.Objects.push_back(made.object);
    }
    if (!window) {
        if (!out.Error.empty()) out.Error += "; ";
        out.Error += std::string(name) + ": " + (made.error.empty() ? std::string(missing) : made.error);
        return;
    }
    out.Settings->phone.ViewControllers.push_back(window);
    out.Settings->tablet.ViewControllers.push_back(window);
}

}  // namespace Quillfern::Events::Core
