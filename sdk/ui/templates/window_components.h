#pragma once
// The window components under the names screen templates use, with their
// fields: transition and modal behaviours, popup and loader animations,
// safe-area and placement helpers, and the gradient effects. Start-up (and
// tests that load templates) call RegisterWindowComponents once.

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "sdk/ui/layout/safe_area_base.h"
#include "sdk/ui/windows/abstract_window_view.h"

namespace Quillfern::UI {

void RegisterWindowComponents(Engine::Assets::ComponentRegistry& registry);

// The fields every window view takes: "isOneOff", "isStatusBar",
// "orientation" ("Portrait", "Landscape", "Everything"), "multiTouch"
// ("Ignore", "Enabled", "Disabled") and "safeArea" (a path).
template <typename TView>
Engine::Assets::ComponentRegistry::Entry& RegisterWindowView(Engine::Assets::ComponentRegistry& registry,
                                                             const std::string& name) {
    using Engine::Assets::FieldError;
    using nlohmann::json;
    auto& e = Engine::Assets::RegisterType<TView>(registry, name);
    Engine::Assets::Field<TView>(e, "isOneOff",
                                 [](TView& v, const json& j) { return Engine::Assets::ReadBool(j, v.isOneOff); });
    Engine::Assets::Field<TView>(e, "isStatusBar",
                                 [](TView& v, const json& j) { return Engine::Assets::ReadBool(j, v.isStatusBar); });
    static const char* const orientations[] = {"Nothing", "Portrait", "Landscape", "Everything"};
    Engine::Assets::Field<TView>(e, "orientation", [](TView& v, const json& j) {
        return Engine::Assets::ReadEnum(j, orientations, v.orientation);
    });
    static const char* const touches[] = {"Ignore", "Enabled", "Disabled"};
    Engine::Assets::Field<TView>(
        e, "multiTouch", [](TView& v, const json& j) { return Engine::Assets::ReadEnum(j, touches, v.multiTouch); });
    Engine::Assets::RefField<TView, SafeAreaBase>(e, "safeArea", [](TView& v, SafeAreaBase* s) { v.safeArea = s; });
    return e;
}

}  // namespace Quillfern::UI
