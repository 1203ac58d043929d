#include "sdk/liveops/ui/popups/live_ops_popups.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "engine/ui/image.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"
#include "sdk/liveops/ui/popups/live_ops_template_fields.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps {

namespace A = Engine::Assets;

using namespace TemplateFields;

void RegisterLiveOpsPopupComponents(A::ComponentRegistry& registry) {
    if (auto* e = Register<EventFinishedPopUpVc>(registry, "EventFinishedPopUpVc"))
        Bool(*e, "isOneOff", &EventFinishedPopUpVc::isOneOff);
    if (auto* e = Register<LiveOpsFinishPopupDynamicConfigurator>(registry, "LiveOpsFinishPopupDynamicConfigurator")) {
        using C = LiveOpsFinishPopupDynamicConfigurator;
        Float(*e, "_minIndent", &C::_minIndent);
        Float(*e, "_maxWidth", &C::_maxWidth);
        Float(*e, "_titleSingleLineHeight", &C::_titleSingleLineHeight);
        Float(*e, "_heightBeforeMainAsset", &C::_heightBeforeMainAsset);
        Float(*e, "_timerHeight", &C::_timerHeight);
        Float(*e, "_afterMainOffset", &C::_afterMainOffset);
        Float(*e, "_constHeight", &C::_constHeight);
    }
    if (auto* e = Register<LiveOpsFinishLayoutEventIcon>(registry, "LiveOpsFinishLayoutEventIcon")) {
        using C = LiveOpsFinishLayoutEventIcon;
        Bool(*e, "_needSetBundleColors", &C::_needSetBundleColors);
        Ref(*e, "_gradientBack", &C::_gradientBack);
        Ref(*e, "_gradientFront", &C::_gradientFront);
    }
    if (auto* e = Register<LiveOpsFinishLayoutMedals>(registry, "LiveOpsFinishLayoutMedals")) {
        using C = LiveOpsFinishLayoutMedals;
        Bool(*e, "_needSetAward", &C::_needSetAward);
        Ref(*e, "_bronze", &C::_bronze);
        Ref(*e, "_silver", &C::_silver);
        Ref(*e, "_gold", &C::_gold);
    }
    if (auto* e = Register<LiveOpsAwardView>(registry, "LiveOpsAwardView")) {
        using C = LiveOpsAwardView;
        Bool(*e, "_setAward", &C::_setAward);
        Ref(*e, "_awardImage", &C::_awardImage);
        Ref(*e, "_noWifiIcon", &C::_noWifiIcon);
        Ref(*e, "_skeletonImage", &C::_skeletonImage);
        Ref(*e, "_skeletonMask", &C::_skeletonMask);
        Text(*e, "_stubColor", &C::_stubColor);
    }
}

LiveOpsPopupsSceneSettings MakeLiveOpsPopupsSceneSettings(const std::string& templatesFolder) {
    RegisterLiveOpsPopupComponents(A::ComponentRegistry::Shared());
    LiveOpsPopupsSceneSettings out;
    const A::TemplateStore store(templatesFolder);
    auto made =
        store.InstantiateForScreen(EventFinishedPopupTemplate, &Quillfern::UI::Templates::Shelf().GetTransform());
    std::shared_ptr<EventFinishedPopUpVc> window;
    if (made.object) {
        window = made.object->GetComponent<EventFinishedPopUpVc>();
        out.Objects.push_back(made.object);
    }
    if (!window) {
        out.Error = std::string(EventFinishedPopupTemplate) + ": " +
                    (made.error.empty() ? std::string("no popup component") : made.error);
        return out;
    }
    out.Settings->phone.ViewControllers.push_back(window);
    out.Settings->tablet.ViewControllers.push_back(window);
    return out;
}

}  // namespace LiveOps
