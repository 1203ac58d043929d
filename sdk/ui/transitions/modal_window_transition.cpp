/*
 * Moves modal sheets in and out and adjusts the window beneath them. Transition looks up the modal
 * component of both windows, keeps them in `OldModal` and `NewModal` for the helpers, and picks
 * one of four paths from Type and OpenType. Each path sets the start state at once and then starts
 * a movement whose end runs the caller's callback; scaling and blackouts run beside it and do not
 * delay that callback. Missing components or sheets are skipped, and with nothing to move the
 * callback still comes after the usual duration.
 */
#include "sdk/ui/transitions/modal_window_transition.h"

#include <stdexcept>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/transitions/transition_fade.h"

namespace Quillfern::UI {

namespace {

using Engine::UI::RectTransform;

// Null for a null window and also for one whose transform is not a RectTransform.
RectTransform* RectOf(Engine::GameObject* window) {
    return window ? dynamic_cast<RectTransform*>(&window->GetTransform()) : nullptr;
}

std::shared_ptr<IAnimatedModalWindow> ModalOf(Engine::GameObject* window) {
    return window ? window->GetComponent<IAnimatedModalWindow>() : nullptr;
}

// A modal whose GetContent is null is treated like a plain window: its own rect moves.
RectTransform* ContentOr(const std::shared_ptr<IAnimatedModalWindow>& modal, Engine::GameObject* window) {
    if (modal)
        if (auto* content = modal->GetContent()) return content;
    return RectOf(window);
}

// Completes after the movement when there is nothing to move.
void CompleteLater(float duration, Callback onComplete) {
    // Unscaled time lets the completion arrive even when the game's time scale is 0.
    Engine::Anim::DelayedCall(duration, std::move(onComplete)).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

}  // namespace

ModalWindowTransition::ModalWindowTransition(QuillTransitionType type, ModalOpenType openType)
    : Type(type), OpenType(openType), Curve(AnimationUtils::DefaultCurve()) {}

void ModalWindowTransition::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                       Callback onComplete) {
    OldModal = ModalOf(oldWindow);
    NewModal = ModalOf(newWindow);
    const bool change = OpenType == ModalOpenType::Change;
    switch (Type) {
        case QuillTransitionType::Back:
            return change ? BackChange(oldWindow, std::move(onComplete)) : BackNew(oldWindow, std::move(onComplete));
        case QuillTransitionType::Forward:
            return change ? ForwardChange(newWindow, std::move(onComplete))
                          : ForwardNew(oldWindow, newWindow, std::move(onComplete));
    }
    // Reached for a type with no case above; the modals have been looked up, but nothing has moved
    // and the callback has not run.
    throw std::out_of_range("transition type");
}

void ModalWindowTransition::ForwardNew(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                       Callback onComplete) {
    auto* oldRect = RectOf(oldWindow);
    // The travel is the old window's height, not the sheet's: over a 300 high window the sheet
    // starts at y -300. Without an old rect it is 0, so the sheet stays in place and completion
    // still takes the full duration.
    const float h = oldRect ? oldRect->Size().y : 0;
    auto* content = ContentOr(NewModal, newWindow);
    // Off at first; it is faded in below just when no modal lies underneath. Over another modal it
    // stays off.
    if (NewModal) NewModal->DisableBackground();
    if (!content) return CompleteLater(AnimationDuration, std::move(onComplete));
    content->SetAnchoredPosition({0, -h});
    MoveAnchored(*content, {0, 0}, AnimationDuration, Curve).OnComplete([onComplete] { Run(onComplete); });
    if (!OldModal) {
        if (NewModal) NewModal->PlayBackgroundFade(QuillTransitionType::Forward, AnimationDuration, Curve);
        return;
    }
    if (auto* below = OldModal->GetContent()) {
        const float height = below->Size().y;
        auto scale = Engine::UI::Tweens::Scale(*below, ScaleFactor, AnimationDuration);
        Unscaled(scale, Curve);
        // Shrinking costs the sheet height, and half of that loss is added back so that, with a
        // centred pivot, the top edge does not sink. For a sheet 200 high at y 0: 12 / 0.95 =
        // 12.63, plus (200 - 190) / 2 = 5, gives 17.63.
        const float y = below->AnchoredPosition().y + Offset / ScaleFactor + (height - height * ScaleFactor) / 2;
        auto up = Engine::UI::Tweens::AnchorPosY(*below, y, AnimationDuration);
        Unscaled(up, Curve);
    }
    // The delayed call captures neither `this` nor an owning pointer, so the transition object or
    // the covered modal may be gone before it fires. Delay and fade are 0.15 s each, so the
    // blackout ends together with the 0.3 s rise.
    std::weak_ptr<IAnimatedModalWindow> covered = OldModal;
    const auto curve = Curve;
    Engine::Anim::DelayedCall(NavigationBarColorChangedDelay, [covered, curve] {
        if (auto modal = covered.lock())
            modal->PlayModalFullBlackout(QuillTransitionType::Forward, NavigationBarColorChangedDuration, curve);
    }).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void ModalWindowTransition::BackNew(Engine::GameObject* oldWindow, Callback onComplete) {
    auto* oldRect = RectOf(oldWindow);
    const float h = oldRect ? oldRect->Size().y : 0;
    auto* content = ContentOr(OldModal, oldWindow);
    // The leaving window has to be drawn in front, or the uncovered one would hide its sheet as it
    // sinks.
    if (oldRect) oldRect->SetAsLastSibling();
    if (NewModal) NewModal->EnableBackground();
    if (OldModal) OldModal->DisableBackground();
    if (content)
        MoveAnchored(*content, {0, -h}, AnimationDuration, Curve).OnComplete([onComplete, content] {
            // The callback runs while the sheet is still out of view; resetting first would put it
            // back at rest before the caller could hide the window. The reset readies it for its
            // next showing.
            Run(onComplete);
            content->SetAnchoredPosition({0, 0});
        });
    else
        CompleteLater(AnimationDuration, onComplete);
    if (NewModal) {
        // Undoes ForwardNew: scale returns to 1 and y to 0, whatever height the sheet had been
        // lifted to. The blackout starts fading at once and is gone halfway through the movement.
        if (auto* below = NewModal->GetContent()) {
            auto scale = Engine::UI::Tweens::Scale(*below, 1.0f, AnimationDuration);
            Unscaled(scale, Curve);
            auto down = Engine::UI::Tweens::AnchorPosY(*below, 0, AnimationDuration);
            Unscaled(down, Curve);
        }
        NewModal->PlayModalFullBlackout(QuillTransitionType::Back, NavigationBarColorChangedDuration, Curve);
    } else if (OldModal) {
        OldModal->PlayBackgroundFade(QuillTransitionType::Back, AnimationDuration, Curve);
    }
}

void ModalWindowTransition::ForwardChange(Engine::GameObject* newWindow, Callback onComplete) {
    auto* target = ContentOr(NewModal, newWindow);
    if (NewModal) {
        NewModal->DisableBackground();
        NewModal->SetMask(true);
    }
    if (target) {
        // Starts one sheet width to the right, so a 400 wide sheet goes from x 400 to 0.
        target->SetAnchoredPosition({target->Size().x, 0});
        std::weak_ptr<IAnimatedModalWindow> oldModal = OldModal, newModal = NewModal;
        MoveAnchored(*target, {0, 0}, AnimationDuration, Curve).OnComplete([onComplete, oldModal, newModal] {
            Run(onComplete);
            // Backdrops swap when the slide is over, so the old one, if on, keeps dimming until
            // the new sheet is in place. The mask is needed just for the sideways motion.
            if (auto o = oldModal.lock()) o->DisableBackground();
            if (auto n = newModal.lock()) {
                n->EnableBackground();
                n->SetMask(false);
            }
        });
    } else {
        CompleteLater(AnimationDuration, std::move(onComplete));
    }
    // Darkens the old sheet during the slide and clears itself at the end.
    if (OldModal) OldModal->PlayModalContentBlackout(Type, AnimationDuration, Curve);
}

void ModalWindowTransition::BackChange(Engine::GameObject* oldWindow, Callback onComplete) {
    auto* view = ContentOr(OldModal, oldWindow);
    if (oldWindow) oldWindow->GetTransform().SetAsLastSibling();
    if (OldModal) {
        // Unlike on the way in, the backdrops swap before the slide, so the dimming already
        // belongs to the window that remains.
        OldModal->DisableBackground();
        OldModal->SetMask(true);
    }
    if (NewModal) NewModal->EnableBackground();
    if (view) {
        std::weak_ptr<IAnimatedModalWindow> oldModal = OldModal;
        MoveAnchored(*view, {view->Size().x, 0}, AnimationDuration, Curve).OnComplete([onComplete, oldModal, view] {
            // Same order as in BackNew: the caller acts while the sheet is still one width to the
            // right, then mask and position are reset.
            Run(onComplete);
            if (auto o = oldModal.lock()) o->SetMask(false);
            view->SetAnchoredPosition({0, 0});
        });
    } else {
        CompleteLater(AnimationDuration, std::move(onComplete));
    }
    if (NewModal) NewModal->PlayModalContentBlackout(Type, AnimationDuration, Curve);
}

}  // namespace Quillfern::UI
