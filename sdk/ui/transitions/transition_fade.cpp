/*
 * Builds tweens that ignore the time scale, for moving rects and fading graphics during window
 * transitions. FadeGraphicThrough reads the colour first, activates the object, picks the fade's
 * target from the direction and leaves hiding to the completion callback.
 */
#include "sdk/ui/transitions/transition_fade.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::UI {

Engine::Anim::Tween& Unscaled(Engine::Anim::Tween& tween, Engine::Anim::CubicBezier curve) {
    return tween.SetEase(curve).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

Engine::Anim::Tween MoveAnchored(Engine::UI::RectTransform& rect, Engine::Vector2 end, float duration,
                                 Engine::Anim::CubicBezier curve) {
    auto tween = Engine::UI::Tweens::AnchorPos(rect, end, duration);
    return Unscaled(tween, curve);
}

void FadeGraphicThrough(Engine::UI::Graphic& graphic, QuillTransitionType type, float duration,
                        Engine::Anim::CubicBezier curve, bool hideAfterForward) {
    const Engine::Color color = graphic.GetColor();
    // Read before the colour is changed, since it is Forward's target and the value Back restores:
    // at alpha 0.6, Forward runs 0 to 0.6 and Back 0.6 to 0.
    const float alpha = color.a;
    auto& object = graphic.GetGameObject();
    object.SetActive(true);
    if (type == QuillTransitionType::Forward) {
        Engine::Color start = color;
        start.a = 0;
        graphic.SetColor(start);
    }
    auto fade = Engine::UI::Tweens::Fade(graphic, type == QuillTransitionType::Back ? 0.0f : alpha, duration);
    Unscaled(fade, curve);
    Engine::UI::Graphic* const g = &graphic;
    if (type == QuillTransitionType::Back) {
        // Without this restore the next Forward fade would read alpha 0 as its target and show
        // nothing.
        fade.OnComplete([g, alpha] {
            auto c = g->GetColor();
            c.a = alpha;
            g->SetColor(c);
            g->GetGameObject().SetActive(false);
        });
    } else if (hideAfterForward) {
        fade.OnComplete([g] { g->GetGameObject().SetActive(false); });
    }
}

}  // namespace Quillfern::UI
