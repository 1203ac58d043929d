/*
 * Ties the type and field names that banner templates use to the C++ classes and members behind
 * them. A template names a component by its type string and its fields by the strings given here,
 * so renaming one means changing the templates as well. The registry passed in is filled in a
 * single call, popup components first and the banner's own after them.
 */
#include "engine/assets/template_fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/banner/live_ops_banner.h"
#include "sdk/liveops/ui/banner/live_ops_banner_views.h"
#include "sdk/liveops/ui/popups/live_ops_popups.h"
#include "sdk/liveops/ui/popups/live_ops_template_fields.h"
#include "sdk/liveops/ui/themes/live_ops_themed_gradient.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"

namespace LiveOps {

namespace A = Engine::Assets;

using namespace TemplateFields;

void RegisterLiveOpsBannerComponents(A::ComponentRegistry& registry) {
    // Banner templates may also name types that have no entry below, such as
    // LiveOpsMultiTextButtonTwoStates on a button label.
    RegisterLiveOpsPopupComponents(registry);
    // Fields are described only when Register returns an entry; on null this block is skipped and
    // the next type still gets its turn.
    if (auto* e = Register<LiveOpsBannerVcDefault>(registry, "LiveOpsBannerVcDefault")) {
        Ref(*e, "Timer", &LiveOpsBannerVcDefault::Timer);
        Ref(*e, "CanvasGroup", &LiveOpsBannerVcDefault::CanvasGroup);
        Ref(*e, "Button", &LiveOpsBannerVcDefault::Button);
    }
    if (auto* e = Register<LiveOpsBannerButtonDefault>(registry, "LiveOpsBannerButtonDefault")) {
        using C = LiveOpsBannerButtonDefault;
        Bool(*e, "_isNoVisual", &C::_isNoVisual);
        Ref(*e, "ActiveButton", &C::ActiveButton);
        Ref(*e, "ActiveButtonBackground", &C::ActiveButtonBackground);
        Ref(*e, "ActiveButtonText", &C::ActiveButtonText);
        Ref(*e, "ActiveButtonObject", &C::ActiveButtonObject);
        Ref(*e, "ActiveButtonTextLocalized", &C::ActiveButtonTextLocalized);
        Text(*e, "ColorKeyPlay", &C::ColorKeyPlay);
        Text(*e, "ColorKeyDone", &C::ColorKeyDone);
    }
    if (auto* e = Register<LiveOpsBannerTimer>(registry, "LiveOpsBannerTimer")) {
        using C = LiveOpsBannerTimer;
        // Ref fields take the path of another object in the template, such as "Timer/Text", while
        // AdditionalWidth below takes a plain number, such as 20.
        Ref(*e, "TimerText", &C::TimerText);
        Ref(*e, "RootRt", &C::RootRt);
        Ref(*e, "TextRt", &C::TextRt);
        Float(*e, "AdditionalWidth", &C::AdditionalWidth);
    }
    if (auto* e = Register<LiveOpsBannerGradient>(registry, "LiveOpsBannerGradient")) {
        using C = LiveOpsBannerGradient;
        Ref(*e, "_image", &C::_image);
        Ref(*e, "_gradient", &C::_gradient);
    }
    // Registered without fields, so this entry offers templates nothing to set.
    Register<Engine::UI::Gradient>(registry, "Gradient");
}

}  // namespace LiveOps
