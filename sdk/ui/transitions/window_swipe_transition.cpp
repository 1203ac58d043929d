/*
 * Slides one window per transition: forward moves the new one from an offset to the origin, back
 * moves the old one from where it is to an offset. Both take the distance from the old window's
 * size and report completion through the tween's callback.
 */
#include "sdk/ui/transitions/window_swipe_transition.h"

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::UI {

namespace {
// Null for a missing window and for one whose transform is not a RectTransform; callers handle
// both alike.
Engine::UI::RectTransform* RectOf(Engine::GameObject* window) {
    return window ? dynamic_cast<Engine::UI::RectTransform*>(&window->GetTransform()) : nullptr;
}

// The offset of one window's width or height in the swipe's direction; the
// back swipe mirrors it.
Engine::Vector2 Offset(QSwipeAnimationType type, Engine::Vector2 size, bool back) {
    // For a 1080-wide window, FromRightToLeft gives x = 1080 as the forward start and x = -1080 as
    // the back end.
    const float s = back ? -1.0f : 1.0f;
    switch (type) {
        case QSwipeAnimationType::FromLeftToRight:
            return {-size.x * s, 0};
        case QSwipeAnimationType::FromRightToLeft:
            return {size.x * s, 0};
        case QSwipeAnimationType::Down:
            return {0, -size.y * s};
        case QSwipeAnimationType::DownUp:
            return {0, size.y * s};
    }
    return {0, 0};
}

Engine::Anim::Tween MoveTo(Engine::UI::RectTransform* rect, Engine::Vector2 end, float duration) {
    // An empty delayed call keeps the timing, so the caller's OnComplete still fires after
    // `duration`.
    if (!rect) return Engine::Anim::DelayedCall(duration, [] {});
    return Engine::Anim::To<Engine::Vector2>([rect] { return rect->AnchoredPosition(); },
                                             [rect](Engine::Vector2 v) { rect->SetAnchoredPosition(v); }, end, duration)
        .SetTarget(*rect)
        .SetLink(*rect)  // a window destroyed mid-swipe takes its move with it
        .SetEase(Engine::Anim::Ease::OutQuart);
}
}  // namespace

void WindowSwipeTransitionForward::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                              Callback onComplete) {
    auto* oldRect = RectOf(oldWindow);
    auto* newRect = RectOf(newWindow);
    // Without an old rect the size is zero, so the new window starts at its final place.
    const Engine::Vector2 size = oldRect ? oldRect->Size() : Engine::Vector2{};
    if (newRect) newRect->SetAnchoredPosition(Offset(_animationType, size, false));
    MoveTo(newRect, {0, 0}, _duration).OnComplete([onComplete] { Run(onComplete); });
}

void WindowSwipeTransitionBack::Transition(Engine::GameObject* oldWindow, Engine::GameObject* /*newWindow*/,
                                           Callback onComplete) {
    auto* oldRect = RectOf(oldWindow);
    if (oldRect) oldRect->SetAsLastSibling();
    const Engine::Vector2 size = oldRect ? oldRect->Size() : Engine::Vector2{};
    MoveTo(oldRect, Offset(_animationType, size, true), _duration).OnComplete([onComplete, oldRect] {
        // The callback runs while the window is still at its offset; the reset afterwards leaves
        // it at the origin for its next use.
        Run(onComplete);
        if (oldRect) oldRect->SetAnchoredPosition({0, 0});
    });
}

}  // namespace Quillfern::UI
