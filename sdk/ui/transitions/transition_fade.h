#pragma once
// What the transitions' fades share: every tween runs on unscaled time with
// the transition's curve.

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/vector.h"
#include "sdk/ui/transitions/transition_window_behaviour.h"

namespace Engine::UI {
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

// The tween on unscaled time eased by `curve`.
Engine::Anim::Tween& Unscaled(Engine::Anim::Tween& tween, Engine::Anim::CubicBezier curve);
// Moves the rect's anchored position to `end` over `duration`.
Engine::Anim::Tween MoveAnchored(Engine::UI::RectTransform& rect, Engine::Vector2 end, float duration,
                                 Engine::Anim::CubicBezier curve);
// Shows the graphic and fades it: Back from its own colour to transparent,
// then its alpha is restored and it hides; Forward from transparent to its
// alpha, then it hides when `hideAfterForward`.
void FadeGraphicThrough(Engine::UI::Graphic& graphic, QuillTransitionType type, float duration,
                        Engine::Anim::CubicBezier curve, bool hideAfterForward);

}  // namespace Quillfern::UI
