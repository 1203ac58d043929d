/*
 * Slides one window's content across the other and reports back when the slide ends. Forward
 * places the new content one size away and moves it to rest; Back brings the old window to the
 * front, moves its content away, runs the callback and then resets the position. The type is
 * checked when Transition is called, not in the constructor. The fading variant starts the same
 * slide and adds a blackout on the window that stays still.
 */
#include "sdk/ui/transitions/quill_transition.h"

#include <stdexcept>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/transitions/transition_fade.h"

namespace Quillfern::UI {

namespace {

// Where the new content starts (forward); the back slide ends at the mirror.
Engine::Vector2 StartOffset(QuillTransitionDirection direction, Engine::Vector2 size) {
    // For a 400 x 300 content, FromRightToLeft starts at {400, 0} and UpToDown at {0, 300}. A
    // value outside the enum gives no offset: nothing appears to move, yet the transition takes
    // its full time.
    switch (direction) {
        case QuillTransitionDirection::FromLeftToRight:
            return {-size.x, 0};
        case QuillTransitionDirection::FromRightToLeft:
            return {size.x, 0};
        case QuillTransitionDirection::UpToDown:
            return {0, size.y};
        case QuillTransitionDirection::DownToUp:
            return {0, -size.y};
    }
    return {0, 0};
}

void ValidateType(QuillTransitionType type) {
    if (type != QuillTransitionType::Forward && type != QuillTransitionType::Back)
        throw std::out_of_range("transition type");
}

}  // namespace

QuillTransition::QuillTransition(QuillTransitionType type, QuillTransitionDirection direction)
    : _type(type), _direction(direction), _curve(AnimationUtils::DefaultCurve()) {}

Engine::UI::RectTransform* QuillTransition::ContentOf(Engine::GameObject* window) {
    if (!window) return nullptr;
    // A component that returns null content falls through to the window's own rect, as does a
    // window without the component.
    if (auto animated = window->GetComponent<IAnimatedTransitionWindow>())
        if (auto* content = animated->GetContent()) return content;
    return dynamic_cast<Engine::UI::RectTransform*>(&window->GetTransform());
}

void QuillTransition::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) {
    // Checked before anything is touched, so a throw leaves both windows as they were.
    ValidateType(_type);
    if (_type == QuillTransitionType::Forward)
        Forward(oldWindow, newWindow, std::move(onComplete));
    else
        Back(oldWindow, std::move(onComplete));
}

void QuillTransition::Forward(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) {
    auto* oldContent = ContentOf(oldWindow);
    auto* newContent = ContentOf(newWindow);
    if (!newContent) {
        // With nothing to slide, the caller still gets its completion after the same 0.3 s of
        // unscaled time.
        Engine::Anim::DelayedCall(AnimationDuration, onComplete).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
        return;
    }
    // The old content sets the distance when there is one; otherwise the new content's own size
    // does.
    const Engine::Vector2 size = oldContent ? oldContent->Size() : newContent->Size();
    newContent->SetAnchoredPosition(StartOffset(_direction, size));
    MoveAnchored(*newContent, {0, 0}, AnimationDuration, _curve).OnComplete([onComplete] { Run(onComplete); });
}

void QuillTransition::Back(Engine::GameObject* oldWindow, Callback onComplete) {
    auto* oldContent = ContentOf(oldWindow);
    if (!oldContent) {
        Engine::Anim::DelayedCall(AnimationDuration, onComplete).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
        return;
    }
    oldWindow->GetTransform().SetAsLastSibling();
    // The negated start offset makes the content leave on the far side: with FromRightToLeft and
    // width 400 it ends at x -400.
    const Engine::Vector2 end = StartOffset(_direction, oldContent->Size()) * -1.0f;
    MoveAnchored(*oldContent, end, AnimationDuration, _curve).OnComplete([onComplete, oldContent] {
        // The callback has to come first, since the reset puts the content back in view.
        Run(onComplete);
        oldContent->SetAnchoredPosition({0, 0});
    });
}

void QuillTransitionWithFading::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                           Callback onComplete) {
    // The base call goes first because it rejects a wrong type before any fade starts. Slide and
    // fade are given the same duration and curve, but the callback follows the slide.
    QuillTransition::Transition(oldWindow, newWindow, std::move(onComplete));
    auto* darkened = _type == QuillTransitionType::Forward ? oldWindow : newWindow;
    if (!darkened) return;
    if (auto animated = darkened->GetComponent<IAnimatedTransitionWindow>())
        animated->PlayContentBlackoutFade(_type, AnimationDuration, _curve);
}

}  // namespace Quillfern::UI
