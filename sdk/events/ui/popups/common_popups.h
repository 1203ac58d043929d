#pragma once
// The framework's common popups in the app: their components under the
// names their templates use, the templates (data/templates/events) as a
// scene settings entry of the windows manager, and the openings through the
// UI sub-controller.
//
//   auto popups = MakeCommonPopupsSceneSettings(dataDir + "/templates/events");
//   windows.Initialize({gameSettings, framework.Scene, popups.Settings}, ...);
//   OpenCommonFinish(ui, settings, /*animated=*/true);

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/ui/popups/common_finish_popup_vc.h"
#include "sdk/events/ui/popups/common_promo_popup_vc.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Events::Core {

inline constexpr const char* CommonFinishPopupTemplate = "EventsFinishPopup";
inline constexpr const char* CommonPromoPopupTemplate = "EventsPromoPopup";
inline constexpr const char* CommonPromoPopupWithGradientTemplate = "EventsPromoGradientPopup";
inline constexpr const char* CommonRewardPopupTemplate = "EventsRewardPopup";
inline constexpr const char* CommonTutorialPopupTemplate = "EventsTutorialPopup";

void RegisterCommonPopupComponents(Engine::Assets::ComponentRegistry& registry);

struct CommonPopupsSceneSettings {
    std::shared_ptr<UI::UiSceneSettings> Settings = std::make_shared<UI::UiSceneSettings>();
    // The templates' objects (inactive), kept as long as the settings.
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
    std::string Error;  // empty on success; names each template that failed
};

// The popups' templates for phones and tablets, read from `templatesFolder`;
// a bad or missing template is left out and named in Error.
[[nodiscard]] CommonPopupsSceneSettings MakeCommonPopupsSceneSettings(const std::string& templatesFolder);

inline bool OpenCommonFinish(SubControllerUi& ui, const CommonFinishPopupSettings& settings, bool animated) {
    return ui.OpenCommonPopup<CommonFinishPopupVc>(settings, animated);
}
inline bool OpenCommonPromo(SubControllerUi& ui, const CommonPromoPopupSettings& settings, bool animated) {
    return ui.OpenCommonPopup<CommonPromoPopupVc>(settings, animated);
}
inline bool OpenCommonPromoWithGradient(SubControllerUi& ui, const CommonPromoPopupWithGradientSettings& settings,
                                        bool animated) {
    return ui.OpenCommonPopup<CommonPromoPopupWithGradientVc>(settings, animated);
}

inline bool OpenCommonReward(SubControllerUi& ui, const CommonRewardPopupSettings& settings, bool animated) {
    return ui.OpenCommonPopup<CommonRewardPopupVc>(settings, animated);
}
inline bool OpenCommonTutorial(SubControllerUi& ui, const CommonTutorialPopupSettings& settings, bool animated) {
    return ui.OpenCommonPopup<CommonTutorialPopupVc>(settings, animated);
}

inline bool CloseCommonFinish(SubControllerUi& ui, bool withOpenPrevious) {
    return ui.CloseCommonPopup<CommonFinishPopupVc>(withOpenPrevious);
}
inline bool CloseCommonPromo(SubControllerUi& ui, bool withOpenPrevious) {
    return ui.CloseCommonPopup<CommonPromoPopupVc>(withOpenPrevious);
}
inline bool CloseCommonPromoWithGradient(SubControllerUi& ui, bool withOpenPrevious) {
    return ui.CloseCommonPopup<CommonPromoPopupWithGradientVc>(withOpenPrevious);
}
inline bool CloseCommonReward(SubControllerUi& ui, bool withOpenPrevious) {
    return ui.CloseCommonPopup<CommonRewardPopupVc>(withOpenPrevious);
}
inline bool CloseCommonTutorial(SubControllerUi& ui, bool withOpenPrevious) {
    return ui.CloseCommonPopup<CommonTutorialPopupVc>(withOpenPrevious);
}

}  // namespace Quillfern::Events::Core
