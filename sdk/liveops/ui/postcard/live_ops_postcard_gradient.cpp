/*
 * Chooses between a flat background and a pair of gradients whenever the theme is applied. Apply
 * reads the solid flag from the theme manager, then shows one variant and hides the other before
 * filling it from the theme, so a missing sprite or colour still leaves the chosen variant
 * visible.
 */
#include "sdk/liveops/ui/postcard/live_ops_postcard_gradient.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "sdk/events/ui/common/themed_ui_targets.h"
#include "sdk/services/themes/theme_manager.h"

namespace LiveOps::Postcard {

namespace Themes = Quillfern::Themes;

void LiveOpsPostcardGradient::Apply() {
    // The parts are found once and kept; without a SolidBackground part the lookup is repeated on
    // the next Apply.
    if (!_solidBg) {
        _solidBg = Engine::FindPart<Engine::UI::Image>(*this, "SolidBackground");
        _gradientTop = Engine::FindPart<Engine::UI::Gradient>(*this, "GradientTop");
        _gradientBottom = Engine::FindPart<Engine::UI::Gradient>(*this, "GradientBottom");
    }
    bool solid = false;
    const bool solidKnown = Themes::ThemeManager::GetStateStatic(_solidStateKey, solid);
    auto show = [](Engine::Component* part, bool shown) {
        if (part) part->GetGameObject().SetActive(shown);
    };
    // An unknown state counts as not solid, so a theme without the key gets the gradients.
    if (solidKnown && solid) {
        show(_solidBg, true);
        show(_gradientTop, false);
        show(_gradientBottom, false);
        Themes::SpritePtr sprite;
        if (_solidBg && Themes::ThemeManager::GetSpriteStatic(_solidSpriteKey, sprite))
            Quillfern::Events::Core::ThemedUiImage(
                std::static_pointer_cast<Engine::UI::Image>(_solidBg->shared_from_this()))
                .SetSprite(sprite);
        return;
    }
    show(_solidBg, false);
    show(_gradientTop, true);
    show(_gradientBottom, true);
    Themes::Color top, bottom;
    // Without theme colours the gradients stay visible with the colours they already hold.
    if (!GetColors(top, bottom)) return;
    const Engine::Color topColour{top.r, top.g, top.b, top.a};
    const Engine::Color bottomColour{bottom.r, bottom.g, bottom.b, bottom.a};
    if (_gradientTop) {
        _gradientTop->from = bottomColour;
        _gradientTop->to = topColour;
        _gradientTop->Refresh();
    }
    if (_gradientBottom) {
        _gradientBottom->from = topColour;
        _gradientBottom->to = bottomColour;
        _gradientBottom->Refresh();
    }
}

}  // namespace LiveOps::Postcard
