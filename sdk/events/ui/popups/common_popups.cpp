/*
 * Registers the component types of the common popups by name, then loads the popup templates of
 * one folder into a single scene settings record. Registration comes first because a template
 * refers to its components by those names. The loads all write into the same record, which
 * collects the settings, the template objects and the error text.
 */
#include "sdk/events/ui/popups/common_popups.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/ui/popups/common_avatar_popups.h"
#include "sdk/events/ui/popups/popup_template_loading.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Core {

// Window controllers go through RegisterPopupWindow, their parts through RegisterPopupComponent.
// The strings are the names used inside the template data, so renaming a class must leave its
// string alone unless the templates change with it.
void RegisterCommonPopupComponents(Engine::Assets::ComponentRegistry& registry) {
    RegisterPopupWindow<CommonFinishPopupVc>(registry, "CommonFinishPopupVc");
    RegisterPopupWindow<CommonPromoPopupVc>(registry, "CommonPromoPopupVc");
    RegisterPopupWindow<CommonPromoPopupWithGradientVc>(registry, "CommonPromoPopupWithGradientVc");
    // The avatar popups are only registered here; MakeCommonPopupsSceneSettings loads no template
    // for them.
    RegisterPopupWindow<CommonAvatarPromotionPopupVc>(registry, "CommonAvatarPromotionPopupVc");
    RegisterPopupWindow<CommonAvatarRewardPopupVc>(registry, "CommonAvatarRewardPopupVc");
    RegisterPopupComponent<CommonEventCorePopupVcAnimation>(registry, "CommonEventCorePopupVcAnimation");
    RegisterPopupComponent<CommonFinishPopupScaler>(registry, "CommonFinishPopupScaler");
    RegisterPopupComponent<CommonPromoPopupScaler>(registry, "CommonPromoPopupScaler");
    RegisterPopupComponent<CommonPromoPopupWithGradientScaler>(registry, "CommonPromoPopupWithGradientScaler");
    RegisterPopupComponent<CommonAvatarPromotionPopupScaler>(registry, "CommonAvatarPromotionPopupScaler");
    RegisterPopupComponent<CommonAvatarRewardPopupScaler>(registry, "CommonAvatarRewardPopupScaler");
    RegisterPopupComponent<CommonFinishPopupTimer>(registry, "CommonFinishPopupTimer");
    RegisterPopupComponent<CommonUiTimer>(registry, "CommonUiTimer");
    RegisterPopupWindow<CommonRewardPopupVc>(registry, "CommonRewardPopupVc");
    RegisterPopupWindow<CommonTutorialPopupVc>(registry, "CommonTutorialPopupVc");
    RegisterPopupComponent<CommonRewardPopupScaler>(registry, "CommonRewardPopupScaler");
    RegisterPopupComponent<CommonTutorialPopupScaler>(registry, "CommonTutorialPopupScaler");
    RegisterPopupComponent<CommonRewardSlider>(registry, "CommonRewardSlider");
    RegisterPopupComponent<CommonTutorialSlider>(registry, "CommonTutorialSlider");
    RegisterPopupComponent<CommonRewardPopupButton>(registry, "CommonRewardPopupButton");
    RegisterPopupComponent<CommonTutorialPopupButton>(registry, "CommonTutorialPopupButton");
    RegisterPopupComponent<CommonPaginator>(registry, "CommonPaginator");
    RegisterPopupComponent<UI::DragListener>(registry, "DragListener");
    // The gradient effect, which no other template registers yet.
    RegisterPopupComponent<Engine::UI::Gradient>(registry, "Gradient");
}

CommonPopupsSceneSettings MakeCommonPopupsSceneSettings(const std::string& templatesFolder) {
    // The registry is the shared one, so these names become visible beyond this call, and a second
    // call registers them again.
    RegisterCommonPopupComponents(Engine::Assets::ComponentRegistry::Shared());
    CommonPopupsSceneSettings out;
    // The store lives only for this function; the template objects outlive it through the Objects
    // list of the returned record.
    Engine::Assets::TemplateStore store(templatesFolder);
    // No load result is checked here: a template that fails is named in Error and the next ones
    // are still tried, so a caller has to look at Error and not just at Settings.
    LoadPopupWindow<CommonFinishPopupVc>(store, CommonFinishPopupTemplate, out);
    LoadPopupWindow<CommonPromoPopupVc>(store, CommonPromoPopupTemplate, out);
    LoadPopupWindow<CommonPromoPopupWithGradientVc>(store, CommonPromoPopupWithGradientTemplate, out);
    LoadPopupWindow<CommonRewardPopupVc>(store, CommonRewardPopupTemplate, out);
    LoadPopupWindow<CommonTutorialPopupVc>(store, CommonTutorialPopupTemplate, out);
    return out;
}

}  // namespace Quillfern::Events::Core
