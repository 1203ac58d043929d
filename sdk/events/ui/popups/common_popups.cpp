#include "sdk/events/ui/popups/common_popups.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/ui/popups/common_avatar_popups.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Core {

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
void Load(Engine::Assets::TemplateStore& store, const char* name, CommonPopupsSceneSettings& out) {
    auto made = store.InstantiateForScreen(name, &UI::Templates::Shelf().GetTransform());
    std::shared_ptr<TVc> window;
    if (made.object) {
        window = made.object->GetComponent<TVc>();
        out.Objects.push_back(made.object);
    }
    if (!window) {
        if (!out.Error.empty()) out.Error += "; ";
        out.Error += std::string(name) + ": " + (made.error.empty() ? std::string("no popup component") : made.error);
        return;
    }
    out.Settings->phone.ViewControllers.push_back(window);
    out.Settings->tablet.ViewControllers.push_back(window);
}

}  // namespace

void RegisterCommonPopupComponents(Engine::Assets::ComponentRegistry& registry) {
    RegisterWindow<CommonFinishPopupVc>(registry, "CommonFinishPopupVc");
    RegisterWindow<CommonPromoPopupVc>(registry, "CommonPromoPopupVc");
    RegisterWindow<CommonPromoPopupWithGradientVc>(registry, "CommonPromoPopupWithGradientVc");
    RegisterWindow<CommonAvatarPromotionPopupVc>(registry, "CommonAvatarPromotionPopupVc");
    RegisterWindow<CommonAvatarRewardPopupVc>(registry, "CommonAvatarRewardPopupVc");
    Register<CommonEventCorePopupVcAnimation>(registry, "CommonEventCorePopupVcAnimation");
    Register<CommonFinishPopupScaler>(registry, "CommonFinishPopupScaler");
    Register<CommonPromoPopupScaler>(registry, "CommonPromoPopupScaler");
    Register<CommonPromoPopupWithGradientScaler>(registry, "CommonPromoPopupWithGradientScaler");
    Register<CommonAvatarPromotionPopupScaler>(registry, "CommonAvatarPromotionPopupScaler");
    Register<CommonAvatarRewardPopupScaler>(registry, "CommonAvatarRewardPopupScaler");
    Register<CommonFinishPopupTimer>(registry, "CommonFinishPopupTimer");
    Register<CommonUiTimer>(registry, "CommonUiTimer");
    RegisterWindow<CommonRewardPopupVc>(registry, "CommonRewardPopupVc");
    RegisterWindow<CommonTutorialPopupVc>(registry, "CommonTutorialPopupVc");
    Register<CommonRewardPopupScaler>(registry, "CommonRewardPopupScaler");
    Register<CommonTutorialPopupScaler>(registry, "CommonTutorialPopupScaler");
    Register<CommonRewardSlider>(registry, "CommonRewardSlider");
    Register<CommonTutorialSlider>(registry, "CommonTutorialSlider");
    Register<CommonRewardPopupButton>(registry, "CommonRewardPopupButton");
    Register<CommonTutorialPopupButton>(registry, "CommonTutorialPopupButton");
    Register<CommonPaginator>(registry, "CommonPaginator");
    Register<UI::DragListener>(registry, "DragListener");
    // The gradient effect, which no other template registers yet.
    Register<Engine::UI::Gradient>(registry, "Gradient");
}

CommonPopupsSceneSettings MakeCommonPopupsSceneSettings(const std::string& templatesFolder) {
    RegisterCommonPopupComponents(Engine::Assets::ComponentRegistry::Shared());
    CommonPopupsSceneSettings out;
    Engine::Assets::TemplateStore store(templatesFolder);
    Load<CommonFinishPopupVc>(store, CommonFinishPopupTemplate, out);
    Load<CommonPromoPopupVc>(store, CommonPromoPopupTemplate, out);
    Load<CommonPromoPopupWithGradientVc>(store, CommonPromoPopupWithGradientTemplate, out);
    Load<CommonRewardPopupVc>(store, CommonRewardPopupTemplate, out);
    Load<CommonTutorialPopupVc>(store, CommonTutorialPopupTemplate, out);
    return out;
}

}  // namespace Quillfern::Events::Core
