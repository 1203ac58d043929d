#include "sdk/events/types/quest/ui/bramblerun_ui_templates.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Bramblerun {
namespace {

template <typename T>
void Register(Engine::Assets::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) == nullptr) Engine::Assets::RegisterType<T>(registry, name);
}

template <typename TVc>
void RegisterWindow(Engine::Assets::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) != nullptr) return;
    auto& entry = Engine::Assets::RegisterType<TVc>(registry, name);
    Engine::Assets::Field<TVc>(entry, "isOneOff", [](TVc& window, const nlohmann::json& j) {
        return Engine::Assets::ReadBool(j, window.isOneOff);
    });
}

template <typename TVc>
void Load(Engine::Assets::TemplateStore& store, const char* name, BramblerunSceneSettings& out) {
    auto made = store.InstantiateForScreen(name, &UI::Templates::Shelf().GetTransform());
    std::shared_ptr<TVc> window;
    if (made.object) {
        window = made.object->GetComponent<TVc>();
        out.Objects.push_back(made.object);
    }
    if (!window) {
        if (!out.Error.empty()) out.Error += "; ";
        out.Error += std::string(name) + ": " + (made.error.empty() ? std::string("no window component") : made.error);
        return;
    }
    out.Settings->phone.ViewControllers.push_back(window);
    out.Settings->tablet.ViewControllers.push_back(window);
}

}  // namespace

void RegisterBramblerunUiComponents(Engine::Assets::ComponentRegistry& registry) {
    // The popup base's animation and the countdown come with the common popups.
    Core::RegisterCommonPopupComponents(registry);
    RegisterWindow<BramblerunWelcomePopupVc>(registry, "BramblerunWelcomePopupVc");
    Register<BramblerunWelcomePopupScaler>(registry, "BramblerunWelcomePopupScaler");
    Register<BramblerunWelcomePopupContent>(registry, "BramblerunWelcomePopupContent");
    if (registry.Find("BramblerunLocalizedLabel") == nullptr) {
        auto& entry = Engine::Assets::RegisterType<BramblerunLocalizedLabel>(registry, "BramblerunLocalizedLabel");
        Engine::Assets::Field<BramblerunLocalizedLabel>(entry, "key",
                                                        [](BramblerunLocalizedLabel& label, const nlohmann::json& j) {
                                                            return Engine::Assets::ReadString(j, label.Key);
                                                        });
    }
}

BramblerunSceneSettings MakeBramblerunSceneSettings(const std::string& templatesFolder) {
    RegisterBramblerunUiComponents(Engine::Assets::ComponentRegistry::Shared());
    BramblerunSceneSettings out;
    Engine::Assets::TemplateStore store(templatesFolder);
    Load<BramblerunWelcomePopupVc>(store, BramblerunWelcomePopupTemplate, out);
    return out;
}

}  // namespace Quillfern::Events::Bramblerun
