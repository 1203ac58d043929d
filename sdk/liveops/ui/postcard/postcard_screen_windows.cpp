/*
 * Connects the names used in the template files to C++ components and their members, then loads
 * the postcard screen for the windows manager. RegisterPostcardComponents adds the general
 * live-ops components, the engine parts and the postcard's own ones to a registry.
 * MakePostcardScreenSceneSettings runs it on the shared registry before it loads anything, because
 * a template can only be read once its component names are known. The loaded screen is then added
 * to the settings that already hold the other live-ops windows.
 */
#include "sdk/liveops/ui/postcard/postcard_screen_windows.h"

#include <nlohmann/json.hpp>

#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "sdk/liveops/resources/timers/quill_timer.h"
#include "sdk/liveops/ui/popups/live_ops_template_fields.h"
#include "sdk/liveops/ui/postcard/keeper.h"
#include "sdk/liveops/ui/postcard/live_ops_postcard_animation.h"
#include "sdk/liveops/ui/postcard/live_ops_postcard_gradient.h"
#include "sdk/liveops/ui/postcard/particle_maker.h"
#include "sdk/liveops/ui/postcard/postcard_level_view.h"
#include "sdk/liveops/ui/postcard/postcard_play_button.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"
#include "sdk/liveops/ui/postcard/postcard_stage_counter.h"
#include "sdk/liveops/ui/postcard/postcard_stage_view.h"
#include "sdk/liveops/ui/postcard/postcards_viewer.h"
#include "sdk/liveops/ui/preview/live_ops_in_pack_preview_controller.h"
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"
#include "sdk/liveops/ui/sizing/live_ops_postcard_screen_configurator.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"
#include "sdk/ui/layout/safe_area.h"

namespace LiveOps::Postcard {

namespace A = Engine::Assets;
using namespace TemplateFields;

namespace {
// Covers the engine components that the postcard templates place directly. Fields are added only
// when Register hands back an entry; on null the block is skipped.
void RegisterEngineParts(A::ComponentRegistry& registry) {
    if (auto* e = Register<Engine::UI::GridLayoutGroup>(registry, "GridLayoutGroup")) {
        using G = Engine::UI::GridLayoutGroup;
        // A field reader returns an error text or nothing. It writes into the live component, so
        // the member's current value stands until a read succeeds.
        A::Field<G>(*e, "spacing", [](G& g, const nlohmann::json& j) { return A::ReadVector2(j, g.spacing); });
        A::Field<G>(*e, "cellSize", [](G& g, const nlohmann::json& j) { return A::ReadVector2(j, g.cellSize); });
        // The order is fixed by position: [8, 6, 4, 12] means left 8, right 6, top 4, bottom 12.
        // An array of any other length is refused and the padding stays as it was.
        A::Field<G>(*e, "padding", [](G& g, const nlohmann::json& j) -> A::FieldError {
            if (!j.is_array() || j.size() != 4) return "[left, right, top, bottom] is expected";
            g.padding = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
            return std::nullopt;
        });
        // A name's position in the list stands for the enum value, so the order must follow the
        // enum, row by row: "MiddleCenter" is 4. The array is static so that the lambda can use it
        // without a capture and it outlives this function.
        static const char* const anchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                              "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
        A::Field<G>(*e, "childAlignment",
                    [](G& g, const nlohmann::json& j) { return A::ReadEnum(j, anchors, g.childAlignment); });
    }
    if (auto* e = Register<Quillfern::UI::SafeAreaContent>(registry, "SafeAreaContent"))
        Bool(*e, "manualApply", &Quillfern::UI::SafeAreaContent::manualApply);
    Register<Engine::UI::Gradient>(registry, "Gradient");
    if (auto* e = Register<Engine::UI::RawImage>(registry, "RawImage")) {
        using R = Engine::UI::RawImage;
        A::Field<R>(*e, "raycastTarget", [](R& g, const nlohmann::json& j) { return A::ReadBool(j, g.raycastTarget); });
    }
}
}  // namespace

// The strings are the contract with the template files, and the member pointers are the C++ side.
// A member can be renamed freely as long as its string stays, but changing a string breaks each
// template that uses it.
void RegisterPostcardComponents(A::ComponentRegistry& registry) {
    RegisterLiveOpsScreenComponents(registry);
    RegisterEngineParts(registry);
    if (auto* e = Register<PostcardScreenVc>(registry, "PostcardScreenVc"))
        Bool(*e, "isOneOff", &PostcardScreenVc::isOneOff);
    if (auto* e =
            Register<LiveOpsPostcardScreenDynamicConfigurator>(registry, "LiveOpsPostcardScreenDynamicConfigurator")) {
        using C = LiveOpsPostcardScreenDynamicConfigurator;
        // Ref fields point to other parts of the template, while Float, Bool and Text fields take
        // plain values from it.
        Ref(*e, "_root", &C::_root);
        Ref(*e, "_timerRoot", &C::_timerRoot);
        Ref(*e, "_cardsRoot", &C::_cardsRoot);
        Ref(*e, "_paginatorRoot", &C::_paginatorRoot);
        Ref(*e, "_buttonRoot", &C::_buttonRoot);
        Float(*e, "_phoneConstTopOffset", &C::_phoneConstTopOffset);
        Float(*e, "_phoneConstCardXOffset", &C::_phoneConstCardXOffset);
        Float(*e, "_tabletCardPercent", &C::_tabletCardPercent);
        Float(*e, "_tabletLCardPercent", &C::_tabletLCardPercent);
    }
    if (auto* e = Register<PostcardsViewer>(registry, "PostcardsViewer")) {
        Bool(*e, "_AlphaForSlides", &PostcardsViewer::_AlphaForSlides);
        Bool(*e, "_AlphaForSlidesCounters", &PostcardsViewer::_AlphaForSlidesCounters);
        Float(*e, "_cardSpace", &PostcardsViewer::_cardSpace);
    }
    // Registered by name alone: a template can place this component, but no field of it is set
    // through this table.
    Register<PostcardStageView>(registry, "PostcardStageView");
    if (auto* e = Register<PostcardLevelView>(registry, "PostcardLevelView")) {
        // The settings are a nested object, so they are parsed as a whole. The member is assigned
        // only after parsing has succeeded, and a failure leaves the previous settings in place.
        A::Field<PostcardLevelView>(
            *e, "_viewSettings", [](PostcardLevelView& c, const nlohmann::json& j) -> A::FieldError {
                // Refused here with a plain message, before the parser would throw a less readable
                // one about the type.
                if (!j.is_object()) return "an object is expected";
                try {
                    c._viewSettings =
                        std::make_shared<PostcardLevelViewSettings>(PostcardLevelViewSettings::FromJson(j));
                } catch (const nlohmann::json::exception& error) {
                    // Turns the exception into an ordinary field error, so one bad value is
                    // reported like any other. For a wrong colour the text includes the name of
                    // the field, such as "MainColor", because the colour reader puts it there.
                    return std::string(error.what());
                }
                return std::nullopt;
            });
    }
    Register<PostcardStageCounter>(registry, "PostcardStageCounter");
    Register<PostcardPlayButton>(registry, "PostcardPlayButton");
    if (auto* e = Register<LiveOpsPostcardGradient>(registry, "LiveOpsPostcardGradient")) {
        Text(*e, "_gradientKeyTop", &LiveOpsPostcardGradient::_gradientKeyTop);
        Text(*e, "_gradientKeyBottom", &LiveOpsPostcardGradient::_gradientKeyBottom);
        Text(*e, "_solidStateKey", &LiveOpsPostcardGradient::_solidStateKey);
        Text(*e, "_solidSpriteKey", &LiveOpsPostcardGradient::_solidSpriteKey);
    }
    Register<LiveOpsPostcardAnimationMock>(registry, "LiveOpsPostcardAnimationMock");
    if (auto* e = Register<Helpers::Keeper>(registry, "Keeper")) Bool(*e, "_keep", &Helpers::Keeper::_keep);
    if (auto* e = Register<Helpers::ParticleMaker>(registry, "ParticleMaker"))
        Float(*e, "_textureFactor", &Helpers::ParticleMaker::_textureFactor);
    if (auto* e = Register<LiveOpsInPackPreviewController>(registry, "LiveOpsInPackPreviewController")) {
        using C = LiveOpsInPackPreviewController;
        Float(*e, "_hideDuration", &C::_hideDuration);
        Float(*e, "_showDuration", &C::_showDuration);
        Float(*e, "_offsetClean", &C::_offsetClean);
        Float(*e, "_offsetWithProgress", &C::_offsetWithProgress);
    }
    if (auto* e = Register<LiveOpsMultiTextButtonThreeStates>(registry, "LiveOpsMultiTextButtonThreeStates")) {
        using C = LiveOpsMultiTextButtonThreeStates;
        Ref(*e, "_text", &C::_text);
        Text(*e, "_keyGoNext", &C::_keyGoNext);
        Text(*e, "_keyCurrent", &C::_keyCurrent);
        Text(*e, "_keyGoBack", &C::_keyGoBack);
    }
    if (auto* e = Register<LiveOpsRadialProgressBar>(registry, "LiveOpsRadialProgressBar")) {
        using C = LiveOpsRadialProgressBar;
        Ref(*e, "_background", &C::_background);
        Ref(*e, "_loadingBar", &C::_loadingBar);
        Ref(*e, "_dotStatic", &C::_dotStatic);
        Ref(*e, "_dotDynamic", &C::_dotDynamic);
    }
    Register<QuillTimer>(registry, "QuillTimer");
}

LiveOpsPopupsSceneSettings MakePostcardScreenSceneSettings(const std::string& templatesFolder) {
    // Must come before both loading steps below, which need the component names. It uses the
    // shared registry, so the registrations remain after this call.
    RegisterPostcardComponents(A::ComponentRegistry::Shared());
    auto out = MakeLiveOpsWindowsSceneSettings(templatesFolder);
    // The check accepts the template only if its root object carries the screen component. The
    // result goes into the same settings object, so the windows loaded before are kept.
    AddLiveOpsWindow(
        templatesFolder, PostcardScreenTemplate,
        [](const Engine::GameObject& o) { return o.GetComponent<PostcardScreenVc>() != nullptr; }, out);
    return out;
}

}  // namespace LiveOps::Postcard
