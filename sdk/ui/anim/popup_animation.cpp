#include "sdk/ui/anim/popup_animation.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {

namespace Tw = Engine::UI::Tweens;

Engine::Anim::Tween Eased(Engine::Anim::Tween tween, const PopupEase& ease) {
    if (ease.Curve)
        tween.SetEase(*ease.Curve);
    else
        tween.SetEase(ease.Named, ease.Overshoot);
    return tween;
}

Engine::Transform* BodyTransform(const PopupParts& parts) {
    if (parts.ContentTransform) return parts.ContentTransform;
    return parts.Content ? &parts.Content->GetTransform() : nullptr;
}

float BackAlpha(const PopupParts& parts) {
    if (parts.BackImage) return parts.BackImage->GetColor().a;
    return parts.BackGroup ? parts.BackGroup->alpha : 0;
}

void SetBackAlpha(const PopupParts& parts, float alpha) {
    if (parts.BackImage) SetAlpha(*parts.BackImage, alpha);
    if (parts.BackGroup) parts.BackGroup->alpha = alpha;
}

void SetBody(const PopupParts& parts, float alpha, float scale) {
    if (parts.Content) parts.Content->alpha = alpha;
    if (auto* transform = BodyTransform(parts)) transform->SetLocalScale({scale, scale, 1});
}

// The three tweens of one direction, all from the sequence's start.
void AddMotion(Engine::Anim::Sequence& sequence, const PopupParts& parts, const PopupMotion& motion, float backAlpha,
               float bodyAlpha, float scale) {
    if (parts.BackImage)
        sequence.Insert(0, Eased(Tw::Fade(*parts.BackImage, backAlpha, motion.Back.Seconds), motion.Back.Ease));
    if (parts.BackGroup)
        sequence.Insert(0, Eased(Tw::Fade(*parts.BackGroup, backAlpha, motion.Back.Seconds), motion.Back.Ease));
    if (parts.Content)
        sequence.Insert(0, Eased(Tw::Fade(*parts.Content, bodyAlpha, motion.Fade.Seconds), motion.Fade.Ease));
    if (auto* transform = BodyTransform(parts))
        sequence.Insert(0, Eased(Tw::Scale(*transform, scale, motion.Scale.Seconds), motion.Scale.Ease));
}

}  // namespace

Engine::Anim::Sequence PopupAnimation::NewSequence() {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetId(GetGameObject()).SetLink(GetGameObject()).SetUpdate(_style.Update);
    return sequence;
}

void PopupAnimation::Stop() {
    _sequence.Kill();
    _sequence = {};
}

void PopupAnimation::Play(Engine::Anim::Sequence sequence) {
    Stop();
    _sequence = std::move(sequence);
}

void PopupAnimation::PlayShow(Callback showLogic, Callback onComplete) {
    Stop();  // a running hide leaves the popup as its style says first
    const PopupParts parts = Parts();
    if (!Animates()) {
        Run(showLogic);
        Run(onComplete);
        return;
    }
    const float backAlpha = _style.BackdropAlpha.value_or(BackAlpha(parts));
    SetBackAlpha(parts, 0);
    SetBody(parts, 0, _style.StartScale);
    Run(showLogic);
    auto sequence = NewSequence();
    AddMotion(sequence, parts, _style.Show, backAlpha, 1, 1);
    sequence.OnComplete([onComplete] { Run(onComplete); });
    Play(sequence);
}

void PopupAnimation::PlayHide(Callback hideLogic, Callback onComplete) {
    Stop();
    const PopupParts parts = Parts();
    if (!Animates()) {
        Run(hideLogic);
        Run(onComplete);
        return;
    }
    auto sequence = NewSequence();
    AddMotion(sequence, parts, _style.Hide, 0, 0, _style.StartScale);
    if (_style.HideEnd == PopupHideEnd::AsHidden) {
        sequence.OnComplete([hideLogic, onComplete] {
            Run(hideLogic);
            Run(onComplete);
        });
        Play(sequence);
        return;
    }
    // Back at rest before the hide logic, and also when the hide is cut
    // short; the parts are only touched while this component lives.
    const std::optional<float> backAlpha = _style.BackdropAlpha ? std::nullopt : std::optional<float>(BackAlpha(parts));
    auto rested = std::make_shared<bool>(false);
    auto rest = [self = Engine::Handle<PopupAnimation>(*this), parts, backAlpha, rested] {
        if (*rested || !self.Get()) return;
        *rested = true;
        if (backAlpha) SetBackAlpha(parts, *backAlpha);
        SetBody(parts, 1, 1);
    };
    sequence.OnComplete([rest, hideLogic, onComplete] {
        rest();
        Run(hideLogic);
        Run(onComplete);
    });
    sequence.OnKill(rest);
    Play(sequence);
}

}  // namespace Quillfern::UI
