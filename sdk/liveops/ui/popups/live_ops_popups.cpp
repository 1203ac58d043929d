/*
 * Makes the live-ops windows from template files and hands them over as scene settings for phone
 * and tablet. Component types are registered first, because templates name their components and
 * fields by string and those names must be known when a template is instantiated. Each window is
 * then built on the inactive shelf, checked for the component it should carry and added to the
 * settings. A window that cannot be made is noted in the error text rather than thrown.
 */
#include "sdk/liveops/ui/popups/live_ops_popups.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "engine/ui/image.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"
#include "sdk/liveops/ui/popups/live_ops_reward_pages.h"
#include "sdk/liveops/ui/popups/live_ops_template_fields.h"
#include "sdk/liveops/ui/popups/live_ops_tutorial_pages.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"
#include "sdk/liveops/ui/widgets/live_ops_localized_text.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"
#include "sdk/liveops/ui/widgets/live_ops_paginator.h"
#include "sdk/liveops/ui/widgets/live_ops_tutorial_postcard_step1.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/templates/package_picture.h"

namespace LiveOps {

namespace A = Engine::Assets;

using namespace TemplateFields;

// The strings are the template format, so changing one breaks the templates that use it, while a
// C++ member can be renamed freely. Bool, Float and Text read a value; Ref reads a path to another
// part, as in "_gradientFront":"Back/Front". Fields are added only if Register hands back an
// entry.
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
    // A template that leaves out _needSetBundleColors gets the bundle's colours, as the member
    // starts out true; one that sets it to false keeps its own.
    if (auto* e = Register<LiveOpsFinishLayoutEventIcon>(registry, "LiveOpsFinishLayoutEventIcon")) {
        using C = LiveOpsFinishLayoutEventIcon;
        Bool(*e, "_needSetBundleColors", &C::_needSetBundleColors);
        Ref(*e, "_gradientBack", &C::_gradientBack);
        Ref(*e, "_gradientFront", &C::_gradientFront);
    }
    // A view that the template does not name stays null, and the layout skips it when showing and
    // hiding.
    if (auto* e = Register<LiveOpsFinishLayoutMedals>(registry, "LiveOpsFinishLayoutMedals")) {
        using C = LiveOpsFinishLayoutMedals;
        Bool(*e, "_needSetAward", &C::_needSetAward);
        Ref(*e, "_bronze", &C::_bronze);
        Ref(*e, "_silver", &C::_silver);
        Ref(*e, "_gold", &C::_gold);
    }
    if (auto* e =
            Register<LiveOpsRewardedPopupDynamicConfigurator>(registry, "LiveOpsRewardedPopupDynamicConfigurator")) {
        using C = LiveOpsRewardedPopupDynamicConfigurator;
        Float(*e, "_minIndent", &C::_minIndent);
        Float(*e, "_maxWidth", &C::_maxWidth);
        Float(*e, "_constHeightWithPaginator", &C::_constHeightWithPaginator);
        Float(*e, "_constHeightWithoutPaginator", &C::_constHeightWithoutPaginator);
        Float(*e, "_offsetWithPaginator", &C::_offsetWithPaginator);
        Float(*e, "_offsetWithoutPaginator", &C::_offsetWithoutPaginator);
        Float(*e, "_heightBeforeTitle", &C::_heightBeforeTitle);
    }
    if (auto* e = Register<LiveOpsMultiTextButtonTwoStates>(registry, "LiveOpsMultiTextButtonTwoStates")) {
        using C = LiveOpsMultiTextButtonTwoStates;
        Ref(*e, "_text", &C::_text);
        Text(*e, "_keyNext", &C::_keyNext);
        Text(*e, "_keyDone", &C::_keyDone);
    }
    if (auto* e = Register<LiveOpsLocalizedText>(registry, "LiveOpsLocalizedText"))
        Text(*e, "_key", &LiveOpsLocalizedText::_key);
    // Has no fields to set from a template, so the returned entry is not needed.
    Register<LiveOpsPaginator>(registry, "LiveOpsPaginator");
    // A picture of a package template is a PNG of the same resource pack.
    Quillfern::UI::RegisterPackagePicture(registry, "LiveOpsPackagePicture");
    Register<Quillfern::UI::DragListener>(registry, "DragListener");
    Register<LiveOpsRewardsPagesViewer>(registry, "LiveOpsRewardsPagesViewer");
    Register<LiveOpsTutorialPagesViewer>(registry, "LiveOpsTutorialPagesViewer");
    if (auto* e = Register<LiveOpsTutorialPostcardStep1>(registry, "LiveOpsTutorialPostcardStep1")) {
        using C = LiveOpsTutorialPostcardStep1;
        Ref(*e, "_hand", &C::_hand);
        Ref(*e, "_cell", &C::_cell);
        Bool(*e, "_fixHandOnArabic", &C::_fixHandOnArabic);
        // Four vectors share one setter. The field is captured under its own name because a
        // structured binding could not be captured directly before C++20, and by value because the
        // setter is called long after the loop variable is gone.
        for (const auto& [name, field] : {std::pair{"_handPos0", &C::_handPos0}, std::pair{"_handPos1", &C::_handPos1},
                                          std::pair{"_handPos2", &C::_handPos2}, std::pair{"_handPos3", &C::_handPos3}})
            A::Field<C>(*e, name,
                        [field = field](C& c, const nlohmann::json& j) { return A::ReadVector2(j, c.*field); });
    }
    if (auto* e = Register<LiveOpsSliderPage>(registry, "LiveOpsSliderPage")) {
        Ref(*e, "_description", &LiveOpsSliderPage::_description);
        Float(*e, "_additionalHeight", &LiveOpsSliderPage::_additionalHeight);
    }
    if (auto* e =
            Register<LiveOpsTutorialPopupDynamicConfigurator>(registry, "LiveOpsTutorialPopupDynamicConfigurator")) {
        using C = LiveOpsTutorialPopupDynamicConfigurator;
        Float(*e, "_minIndent", &C::_minIndent);
        Float(*e, "_maxWidth", &C::_maxWidth);
        Float(*e, "_constHeight", &C::_constHeight);
        Float(*e, "_heightBeforeTitle", &C::_heightBeforeTitle);
    }
    // Lists _description and _additionalHeight itself, as the other page entries do. A new page
    // type needs them in its own entry as well if its template is to set them.
    if (auto* e = Register<LiveOpsSliderPageRewardCounted>(registry, "LiveOpsSliderPageRewardCounted")) {
        using C = LiveOpsSliderPageRewardCounted;
        Ref(*e, "_description", &C::_description);
        Float(*e, "_additionalHeight", &C::_additionalHeight);
        Ref(*e, "_counterGO", &C::_counterGO);
        Ref(*e, "_counterText", &C::_counterText);
        Bool(*e, "_useCounter", &C::_useCounter);
        Bool(*e, "_isCounterWithPlus", &C::_isCounterWithPlus);
    }
    if (auto* e = Register<LiveOpsSliderPageRewardMedal>(registry, "LiveOpsSliderPageRewardMedal")) {
        using C = LiveOpsSliderPageRewardMedal;
        Ref(*e, "_description", &C::_description);
        Float(*e, "_additionalHeight", &C::_additionalHeight);
        Ref(*e, "award", &C::award);
    }
    // Used by the medals of the finish popup as well as by reward pages, so these names are shared
    // by package templates and by the windows' own.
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

// Makes one window and appends it to the result, so it can be called once for each template.
// out.Settings must already point to an object, as it is used without a check on success.
void AddLiveOpsWindow(const std::string& templatesFolder, const char* name,
                      const std::function<bool(const Engine::GameObject&)>& isWindow, LiveOpsPopupsSceneSettings& out) {
    const A::TemplateStore store(templatesFolder);
    auto made = store.InstantiateForScreen(name, &Quillfern::UI::Templates::Shelf().GetTransform());
    std::shared_ptr<Quillfern::UI::AbstractWindowViewController> window;
    // A template can load and still be the wrong one; the caller's test on its component decides.
    // An object that fails it is not kept and goes away on return.
    if (made.object && isWindow(*made.object)) {
        // The settings need a shared pointer to the window, which the caller's yes-or-no test does
        // not give. If an object carried several window components, the last would be taken.
        for (const auto& component : made.object->Components())
            if (auto vc = std::dynamic_pointer_cast<Quillfern::UI::AbstractWindowViewController>(component))
                window = vc;
        // The result shares ownership of the object, which keeps it alive after this function
        // returns.
        out.Objects.push_back(made.object);
    }
    if (!window) {
        // Failures are joined into one line, such as "A: some reason; B: no popup component". The
        // store's own message goes first, and the general one is used when the store reported
        // nothing.
        if (!out.Error.empty()) out.Error += "; ";
        out.Error += std::string(name) + ": " + (made.error.empty() ? std::string("no popup component") : made.error);
        return;
    }
    // Both lists get the same window. Its template variant was already picked for the screen at
    // hand, so there is no separate object per device.
    out.Settings->phone.ViewControllers.push_back(window);
    out.Settings->tablet.ViewControllers.push_back(window);
}

LiveOpsPopupsSceneSettings MakeLiveOpsPopupsSceneSettings(const std::string& templatesFolder) {
    // Must come before the first window is made, or its template's components would be unknown.
    RegisterLiveOpsPopupComponents(A::ComponentRegistry::Shared());
    LiveOpsPopupsSceneSettings out;
    // A further window takes another call like this, with its template name and a test for its own
    // component type.
    AddLiveOpsWindow(
        templatesFolder, EventFinishedPopupTemplate,
        [](const Engine::GameObject& o) { return o.GetComponent<EventFinishedPopUpVc>() != nullptr; }, out);
    return out;
}

}  // namespace LiveOps
