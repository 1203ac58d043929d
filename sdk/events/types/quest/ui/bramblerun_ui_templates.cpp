/*
 * Registers the quest's popup components under their template names, then loads the welcome popup
 * from a templates folder into a scene settings holder. Registration goes to the shared registry
 * and comes before loading, so the component names are known when the template is read.
 */
#include "sdk/events/types/quest/ui/bramblerun_ui_templates.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/types/quest/ui/bramblerun_package_picture.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/events/ui/popups/popup_template_loading.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Bramblerun {

using Core::LoadPopupWindow;
using Core::RegisterPopupComponent;
using Core::RegisterPopupWindow;

void RegisterBramblerunUiComponents(Engine::Assets::ComponentRegistry& registry) {
    // The popup base's animation and the countdown come with the common popups.
    Core::RegisterCommonPopupComponents(registry);
    RegisterPopupWindow<BramblerunWelcomePopupVc>(registry, "BramblerunWelcomePopupVc");
    RegisterPopupComponent<BramblerunWelcomePopupScaler>(registry, "BramblerunWelcomePopupScaler");
    RegisterPopupComponent<BramblerunWelcomePopupContent>(registry, "BramblerunWelcomePopupContent");
    UI::RegisterPackagePicture(registry, "BramblerunPackagePicture");
    // The shared registry outlives a call, so a second MakeBramblerunSceneSettings finds the label
    // already there; the check keeps it from being registered twice.
    if (registry.Find("BramblerunLocalizedLabel") == nullptr) {
        auto& entry = Engine::Assets::RegisterType<BramblerunLocalizedLabel>(registry, "BramblerunLocalizedLabel");
        // Binds the template's lowercase "key" to the label's Key and passes on ReadString's
        // result.
        Engine::Assets::Field<BramblerunLocalizedLabel>(entry, "key",
                                                        [](BramblerunLocalizedLabel& label, const nlohmann::json& j) {
                                                            return Engine::Assets::ReadString(j, label.Key);
                                                        });
    }
}

BramblerunSceneSettings MakeBramblerunSceneSettings(const std::string& templatesFolder) {
    RegisterBramblerunUiComponents(Engine::Assets::ComponentRegistry::Shared());
    BramblerunSceneSettings out;
    // The store lives only for this call; what has to last is put in out.
    Engine::Assets::TemplateStore store(templatesFolder);
    LoadPopupWindow<BramblerunWelcomePopupVc>(store, BramblerunWelcomePopupTemplate, out, "no window component");
    return out;
}

}  // namespace Quillfern::Events::Bramblerun
