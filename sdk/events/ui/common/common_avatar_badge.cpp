/*
 * Passes progress to the ring, manages the button's click handlers and plays two tween sequences
 * on the badge. Both sequences share the _sequence slot, and each animation calls DoFinalize
 * first, so starting one ends the other. Init has to come before Show, because it sets up the
 * ring's angles that Show's progress relies on. Each template part is tested before use, so a
 * badge without some of them still plays the remaining steps.
 */
#include "sdk/events/ui/common/common_avatar_badge.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/ui/common/badge_progress_bar.h"
#include "sdk/ui/anim/animation_utils.h"

namespace Quillfern::Events::Core {

namespace {

const Engine::Anim::CubicBezier Smooth = UI::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
// Control points with y above 1 carry the eased value past its target, so a scale to 1 overshoots
// before it settles.
const Engine::Anim::CubicBezier Pop = UI::AnimationUtils::CreateCurve(0.01f, 1.48f, 0.4f, 1.1f);

}  // namespace

void CommonAvatarBadge::Init() {
    if (_progressBar) _progressBar->Initialize();
}

void CommonAvatarBadge::Show(const std::string& /*avatarId*/, float progress) {
    if (_progressBar) _progressBar->SetProgress(progress);
    if (_canvas) _canvas->overrideSorting = false;
}

void CommonAvatarBadge::Subscribe(std::function<void()> onClick) {
    if (_button && onClick) _button->onClick.Add(std::move(onClick));
}

void CommonAvatarBadge::Unsubscribe() {
    if (_button) _button->onClick.Clear();
}

void CommonAvatarBadge::DoFinalize() {
    // Kill ends the running tween; the empty handle then makes IsAnimating report false.
    _sequence.Kill();
    _sequence = {};
}

bool CommonAvatarBadge::Interactable() const {
    return _button && _button->Interactable();
}

void CommonAvatarBadge::SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
}

void CommonAvatarBadge::DoAnimateClick(std::function<void()> onComplete) {
    DoFinalize();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_animationRootRt) {
        sequence.Append(Engine::UI::Tweens::Scale(*_animationRootRt, 1.2f, 0.1f).SetEase(Smooth));
    }
    // Appended between growing and shrinking, the callback falls at 0.1 s. Without an animation
    // root it is the sequence's only step, so onComplete still gets its call.
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    if (_animationRootRt) {
        sequence.Append(Engine::UI::Tweens::Scale(*_animationRootRt, 1.0f, 0.2f).SetEase(Smooth));
    }
    _sequence = sequence;
    _sequence.SetLink(GetGameObject());
}

void CommonAvatarBadge::DoPromoAnimation(int sortingIndex) {
    DoFinalize();
    GetGameObject().SetActive(true);
    if (_avatarCg) _avatarCg->alpha = 0;
    if (_noInternetCg) _noInternetCg->alpha = 0;
    Engine::Vector2 endPosition;
    if (_animationRootRt) {
        // The position held at the call becomes the end of the slide, so it is read before the
        // root is moved. With a root at (10, 4) and 64 wide, the slide runs from x 64 to x 10 and
        // y stays 4.
        endPosition = _animationRootRt->AnchoredPosition();
        _animationRootRt->SetAnchoredPosition({_animationRootRt->GetRect().width, endPosition.y});
    }
    if (_shineRt) _shineRt->SetAnchoredPosition({-20, 25});
    if (_avatarRootRt) _avatarRootRt->SetLocalScale({0, 0, 0});
    if (_lockerRt) _lockerRt->SetLocalScale({0, 0, 0});
    if (_avatarShadow) {
        auto color = _avatarShadow->GetColor();
        color.a = 0;
        _avatarShadow->SetColor(color);
    }
    if (_canvas) {
        _canvas->overrideSorting = true;
        _canvas->sortingOrder = sortingIndex;
    }

    auto sequence = Engine::Anim::Sequence::Create();
    if (_animationRootRt) {
        sequence.Insert(0, Engine::UI::Tweens::AnchorPos(*_animationRootRt, endPosition, 0.5f).SetEase(Smooth));
    }
    // The pops run from 0.5 to 0.85 s and the shadow's fade from 0.65 to 0.85 s, so all three end
    // when the callback at 0.85 s switches both canvas groups to full alpha.
    if (_lockerRt) sequence.Insert(0.5f, Engine::UI::Tweens::Scale(*_lockerRt, 1.0f, 0.35f).SetEase(Pop));
    if (_avatarRootRt) sequence.Insert(0.5f, Engine::UI::Tweens::Scale(*_avatarRootRt, 1.0f, 0.35f).SetEase(Pop));
    if (_avatarShadow) sequence.Insert(0.65f, Engine::UI::Tweens::Fade(*_avatarShadow, 1, 0.2f).SetEase(Smooth));
    // The callbacks run on later frames, so they capture a handle and look the badge up again
    // instead of holding a raw this.
    Engine::Handle<CommonAvatarBadge> self(*this);
    sequence.InsertCallback(0.85f, [self] {
        auto badge = self.Get();
        if (!badge) return;
        if (badge->_avatarCg) badge->_avatarCg->alpha = 1;
        if (badge->_noInternetCg) badge->_noInternetCg->alpha = 1;
    });
    // The shine ends last, at 1.05 + 1 = 2.05 s, and so decides when OnComplete gives sorting back
    // to the parent canvas.
    if (_shineRt) sequence.Insert(1.05f, Engine::UI::Tweens::AnchorPos(*_shineRt, {20, -27}, 1).SetEase(Smooth));
    _sequence = sequence;
    _sequence.SetLink(GetGameObject()).OnComplete([self] {
        auto badge = self.Get();
        if (badge && badge->_canvas) badge->_canvas->overrideSorting = false;
    });
}

}  // namespace Quillfern::Events::Core
