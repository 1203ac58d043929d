#pragma once
// Tween shortcuts for UI and scene values. Each tween has its component as
// target (so Anim::Kill(component) finds it) and dies without completing
// once that component is destroyed.

#include "engine/anim/tween.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI::Tweens {

Anim::Tween AnchorPos(RectTransform& rect, Vector2 end, float seconds);
Anim::Tween AnchorPosX(RectTransform& rect, float end, float seconds);
Anim::Tween AnchorPosY(RectTransform& rect, float end, float seconds);
Anim::Tween SizeDelta(RectTransform& rect, Vector2 end, float seconds);
Anim::Tween LocalMove(Transform& transform, Vector3 end, float seconds);
Anim::Tween Move(Transform& transform, Vector3 end, float seconds);
Anim::Tween Scale(Transform& transform, Vector3 end, float seconds);
Anim::Tween Scale(Transform& transform, float end, float seconds);
// The local Euler z angle (degrees, unwrapped: -360 turns once backwards).
Anim::Tween RotateZ(Transform& transform, float end, float seconds);
Anim::Tween Color(Graphic& graphic, Engine::Color end, float seconds);
Anim::Tween Fade(Graphic& graphic, float end, float seconds);
Anim::Tween Fade(CanvasGroup& group, float end, float seconds);
Anim::Tween PreferredWidth(LayoutElement& element, float end, float seconds);
Anim::Tween PreferredHeight(LayoutElement& element, float end, float seconds);
Anim::Tween FlexibleWidth(LayoutElement& element, float end, float seconds);
Anim::Tween FlexibleHeight(LayoutElement& element, float end, float seconds);

}  // namespace Engine::UI::Tweens
