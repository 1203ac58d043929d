/*
 * Runs the opening and closing animations of windows and raises an event when one ends. Each run
 * first kills the previous sequence, then joins its tweens into a new one whose completion
 * callback raises the event. The empty variant raises it directly, the popup fades and scales, and
 * the moving one fades and slides. The moving variant also holds a request back until one frame
 * after it was enabled. Parts that are null are left out of the animation.
 */
#include "game/menus/animation/window_animation_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Menus {

namespace Anim = Engine::Anim;

namespace {

// An empty handler still clears the event, so that completion then has no listener.
void Replace(Engine::CallbackList<>& event, std::function<void()> handler) {
    event.Clear();
    if (handler) event.Add(std::move(handler));
}

// The lambdas keep a raw pointer, so the group must stay alive for as long as the tween runs.
Anim::Tween FadeTo(Engine::UI::CanvasGroup* group, float alpha, float seconds) {
    return Anim::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, seconds);
}

Anim::Tween ScaleTo(Engine::UI::RectTransform* panel, Engine::Vector3 scale, float seconds, Anim::Ease ease) {
    auto tween = Anim::To<Engine::Vector3>([panel] { return panel->LocalScale(); },
                                           [panel](Engine::Vector3 s) { panel->SetLocalScale(s); }, scale, seconds);
    tween.SetEase(ease);
    return tween;
}

}  // namespace

void WindowAnimationControllerBase::RunOpenAnimation(std::function<void()> onComplete) {
    Replace(OnOpenAnimationComplete, std::move(onComplete));
    RunOpenAnimation();
}

void WindowAnimationControllerBase::RunCloseAnimation(std::function<void()> onComplete) {
    Replace(OnCloseAnimationComplete, std::move(onComplete));
    RunCloseAnimation();
}

void WindowAnimationControllerBase::StopAnimation() {
    if (_animationSequence && _animationSequence->IsActive()) _animationSequence->Kill();
    _animationSequence.reset();
}

void WindowAnimationControllerBase::ResetSequence() {
    StopAnimation();
    _animationSequence = Anim::Sequence::Create();
    _animationSequence->SetLink(GetGameObject());
}

void WindowAnimationControllerBase::OnDestroy() {
    // Killing the sequence first means its completion cannot reach the handlers that are cleared
    // next. This method is final, so subclasses do their own cleanup in OnDestroyInternal.
    StopAnimation();
    OnOpenAnimationComplete.Clear();
    OnCloseAnimationComplete.Clear();
    OnDestroyInternal();
}

void EmptyWindowAnimationController::RunOpenAnimation() {
    ResetSequence();
    OnOpen();
}

void EmptyWindowAnimationController::RunCloseAnimation() {
    ResetSequence();
    OnClose();
}

void MoveWindowAnimationController::Awake() {
    // The parts are rebound before ResetView, which writes through these pointers.
    Engine::RebindPart(*this, _canvasGroup);
    Engine::RebindPart(*this, _movedPanel);
    Engine::RebindPart(*this, _hidePositionAnchor);
    Engine::RebindPart(*this, _showPositionAnchor);
    const int height = Engine::Screen::Height();
    // For example, 1080 x 2400 gives 0.45 and is long, while 1080 x 1920 gives 0.5625 and is not.
    // A height of 0 skips the division and counts as not long.
    _isLongPhone = height > 0 && static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height) < 0.56f;
    ResetView();
}

void MoveWindowAnimationController::ResetView() {
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (_movedPanel && _hidePositionAnchor) _movedPanel->SetPosition(_hidePositionAnchor->Position());
}

void MoveWindowAnimationController::OnEnable() {
    // Stops an earlier wait so that two Initialize routines never run side by side.
    StopInitialization();
    _initialization = StartRoutine(Initialize());
}

void MoveWindowAnimationController::OnDisable() {
    StopInitialization();
    // Requests made from here on wait for the next enable. One that is already waiting is kept and
    // runs then.
    _initialized = false;
}

void MoveWindowAnimationController::StopInitialization() {
    _initialization.Stop();
    _initialization = {};
}

Engine::Routine MoveWindowAnimationController::Initialize() {
    co_await Engine::Wait::NextFrame();
    _initialized = true;
    // The request is moved out of the member before it is called, because Open and Close set that
    // member to null and would otherwise destroy the function while it runs.
    if (auto deferred = std::exchange(_onInitializeComplete, nullptr)) deferred();
}

void MoveWindowAnimationController::RunOpenAnimation() {
    if (_initialized) {
        Open();
    } else {
        // There is a single slot, so an open followed by a close before the first frame runs only
        // the close.
        _onInitializeComplete = [this] { Open(); };
    }
}

void MoveWindowAnimationController::RunCloseAnimation() {
    if (_initialized) {
        Close();
    } else {
        _onInitializeComplete = [this] { Close(); };
    }
}

void MoveWindowAnimationController::Open() {
    ResetSequence();
    _onInitializeComplete = nullptr;
    if (_canvasGroup) _animationSequence->Join(FadeTo(_canvasGroup, 1, _backgroundFadeTime));
    if (_movedPanel) {
        auto* panel = _movedPanel;
        _animationSequence->Join(Anim::To<float>([panel] { return panel->AnchoredPosition().y; },
                                                 [panel](float y) {
                                                     // Only y is animated; x is read again at each step,
                                                     // so a change made to it meanwhile is kept.
                                                     auto* p = panel;
                                                     p->SetAnchoredPosition({p->AnchoredPosition().x, y});
                                                 },
                                                 Offset(), _backgroundFadeTime));
    }
    _animationSequence->OnComplete([this] { OnOpen(); });
}

void MoveWindowAnimationController::Close() {
    ResetSequence();
    _onInitializeComplete = nullptr;
    if (_canvasGroup) _animationSequence->Join(FadeTo(_canvasGroup, 0, _backgroundFadeTime));
    if (_movedPanel && _hidePositionAnchor) {
        auto* panel = _movedPanel;
        // Closing works with Position, as ResetView does, so the panel returns to the place where
        // it started. Opening aims at an anchored height instead.
        _animationSequence->Join(Anim::To<Engine::Vector3>([panel] { return panel->Position(); },
                                                           [panel](Engine::Vector3 at) { panel->SetPosition(at); },
                                                           _hidePositionAnchor->Position(), _backgroundFadeTime));
    }
    _animationSequence->OnComplete([this] { OnClose(); });
}

void PopupWindowAnimationController::Awake() {
    Engine::RebindPart(*this, _canvasGroup);
    Engine::RebindPart(*this, _scaledPanel);
    // Sets the closed look up front, so the first opening has something to fade and grow from.
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (_scaledPanel) _scaledPanel->SetLocalScale(_minScale);
}

void PopupWindowAnimationController::RunOpenAnimation() {
    ResetSequence();
    if (_canvasGroup) _animationSequence->Join(FadeTo(_canvasGroup, 1, _backgroundFadeTime));
    if (_scaledPanel) _animationSequence->Join(ScaleTo(_scaledPanel, {1, 1, 1}, _showPopupTime, _scaleEase));
    // Completion waits for the longer tween: with the default times that is the 0.25 s scaling,
    // not the 0.2 s fade.
    _animationSequence->OnComplete([this] { OnOpen(); });
}

void PopupWindowAnimationController::RunCloseAnimation() {
    ResetSequence();
    if (_canvasGroup) _animationSequence->Join(FadeTo(_canvasGroup, 0, _backgroundFadeTime));
    if (_scaledPanel) _animationSequence->Join(ScaleTo(_scaledPanel, _minScale, _hidePopupTime, Anim::Ease::Linear));
    // On closing the fade is the longer one by default, 0.2 s against 0.15 s, so the event comes
    // after the panel has finished shrinking.
    _animationSequence->OnComplete([this] { OnClose(); });
}

}  // namespace Harrowdeck::Menus
