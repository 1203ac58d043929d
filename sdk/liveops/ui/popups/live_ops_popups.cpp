#include "sdk/liveops/ui/popups/live_ops_popups.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "engine/ui/image.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps {

namespace A = Engine::Assets;

namespace {

template <typename T>
A::ComponentRegistry::Entry* Register(A::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) != nullptr) return nullptr;
    return &A::RegisterType<T>(registry, name);
}

template <typename T>
void FloatField(A::ComponentRegistry::Entry& entry, const char* name, float T::*field) {
    A::Field<T>(entry, name, [field](T& c, const nlohmann::json& j) { return A::ReadFloat(j, c.*field); });
}
template <typename T>
void BoolField(A::ComponentRegistry::Entry& entry, const char* name, bool T::*field) {
    A::Field<T>(entry, name, [field](T& c, const nlohmann::json& j) { return A::ReadBool(j, c.*field); });
}
template <typename T, typename TTarget>
void Ref(A::ComponentRegistry::Entry& entry, const char* name, TTarget* T::*field) {
    A::RefField<T, TTarget>(entry, name, [field](T& c, TTarget* target) { c.*field = target; });
}

}  // namespace

void RegisterLiveOpsPopupComponents(A::ComponentRegistry& registry) {
    if (auto* e = Register<EventFinishedPopUpVc>(registry, "EventFinishedPopUpVc"))
        BoolField(*e, "isOneOff", &EventFinishedPopUpVc::isOneOff);
    if (auto* e = Register<LiveOpsFinishPopupDynamicConfigurator>(registry, "LiveOpsFinishPopupDynamicConfigurator")) {
        using C = LiveOpsFinishPopupDynamicConfigurator;
        FloatField(*e, "_minIndent", &C::_minIndent);
        FloatField(*e, "_maxWidth", &C::_maxWidth);
        FloatField(*e, "_titleSingleLineHeight", &C::_titleSingleLineHeight);
        FloatField(*e, "_heightBeforeMainAsset", &C::_heightBeforeMainAsset);
        FloatField(*e, "_timerHeight", &C::_timerHeight);
        FloatField(*e, "_afterMainOffset", &C::_afterMainOffset);
        FloatField(*e, "_constHeight", &C::_constHeight);
    }
    if (auto* e = Register<LiveOpsFinishLayoutEventIcon>(registry, "LiveOpsFinishLayoutEventIcon")) {
        using C = LiveOpsFinishLayoutEventIcon;
        BoolField(*e, "_needSetBundleColors", &C::_needSetBundleColors);
        Ref(*e, "_gradientBack", &C::_gradientBack);
        Ref(*e, "_gradientFront", &C::_gradientFront);
    }
    if (auto* e = Register<LiveOpsFinishLayoutMedals>(registry, "LiveOpsFinishLayoutMedals")) {
        using C = LiveOpsFinishLayoutMedals;
        BoolField(*e, "_needSetAward", &C::_needSetAward);
        Ref(*e, "_bronze", &C::_bronze);
        Ref(*e, "_silver", &C::_silver);
        Ref(*e, "_gold", &C::_gold);
    }
    if (auto* e = Register<LiveOpsAwardView>(registry, "LiveOpsAwardView")) {
        using C = LiveOpsAwardView;
        BoolField(*e, "_setAward", &C::_setAward);
        Ref(*e, "_awardImage", &C::_awardImage);
        Ref(*e, "_noWifiIcon", &C::_noWifiIcon);
        Ref(*e, "_skeletonImage", &C::_skeletonImage);
        Ref(*e, "_skeletonMask", &C::_skeletonMask);
        A::Field<C>(*e, "_stubColor", [](C& c, const nlohmann::json& j) { return A::ReadString(j, c._stubColor); });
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
