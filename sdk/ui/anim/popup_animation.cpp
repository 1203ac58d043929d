/*
 * Builds one tween sequence per show or hide and keeps it as the running one. Both directions
 * first stop the previous sequence, then ask for the parts, then either run the callbacks at once
 * or hand the parts and style to AddMotion, which inserts a tween for each part present. A show
 * sets the hidden start state before its tweens run; a hide fades from the current state and, if
 * the style says so, restores the parts on completion or kill. The small helpers accept missing
 * parts.
 */
#include "sdk/ui/anim/popup_animation.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {

namespace Tw = Engine::UI::Tweens;

Engine::Anim::Tween Eased(Engine::Anim::Tween tween, const PopupEase& ease) {
    // A curve wins over the named ease; the overshoot goes only with the named one.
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
    // With both kinds of backdrop the image's alpha is the one read, while SetBackAlpha writes
    // both.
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

void Add(Engine::Anim::Sequence& sequence, Engine::Anim::Tween tween, const PopupTween& timing) {
    sequence.Insert(timing.Delay, Eased(std::move(tween), timing.Ease));
}

float End(const PopupTween& tween) {
    return tween.Delay + tween.Seconds;
}

// Pins the sheet to the bottom edge's middle, half its height below it.
void PinSheet(Engine::UI::RectTransform& sheet) {
    sheet.SetAnchorMin({0.5f, 0});
    sheet.SetAnchorMax({0.5f, 0});
    sheet.SetPivot({0.5f, 0});
    // A height of 300 gives -150; with the pivot at the sheet's bottom, its upper half stays above
    // the edge.
    sheet.SetAnchoredPosition({0, -sheet.GetRect().height / 2});
}

// The tweens of one direction, each from its own delay. A sheet goes to
// `sheetRest` above the bottom edge, or back to half its height below it
// when none is given.
void AddMotion(Engine::Anim::Sequence& sequence, const PopupParts& parts, const PopupAnimationStyle& style,
               const PopupMotion& motion, float backAlpha, float bodyAlpha, float scale,
               std::optional<float> sheetRest) {
    if (parts.BackImage) Add(sequence, Tw::Fade(*parts.BackImage, backAlpha, motion.Back.Seconds), motion.Back);
    if (parts.BackGroup) Add(sequence, Tw::Fade(*parts.BackGroup, backAlpha, motion.Back.Seconds), motion.Back);
    if (parts.Content) Add(sequence, Tw::Fade(*parts.Content, bodyAlpha, motion.Fade.Seconds), motion.Fade);
    if (style.Body == PopupBodyMove::Grow) {
        if (auto* transform = BodyTransform(parts))
            Add(sequence, Tw::Scale(*transform, scale, motion.Scale.Seconds), motion.Scale);
    } else if (auto* sheet = parts.Sheet) {
        Add(sequence,
            sheetRest ? Tw::AnchorPos(*sheet, {0, *sheetRest}, motion.Slide.Seconds)
                      : Tw::AnchorPosY(*sheet, -sheet->GetRect().height / 2, motion.Slide.Seconds),
            motion.Slide);
    }
    if (style.FullLength) {
        // An empty callback at the latest end holds the sequence open: ends of 0.2, 0.3 and 0.4 s
        // keep it running for 0.4 s even without a body.
        const float moveEnd = End(style.Body == PopupBodyMove::Grow ? motion.Scale : motion.Slide);
        sequence.InsertCallback(std::max({End(motion.Back), End(motion.Fade), moveEnd}), [] {});
    }
}

}  // namespace

Engine::Anim::Sequence PopupAnimation::NewSequence() {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetId(GetGameObject()).SetLink(GetGameObject()).SetUpdate(_style.Update);
    return sequence;
}

void PopupAnimation::Stop() {
    // The kill lets a hide's rest handler run, but not its completion.
    _sequence.Kill();
    _sequence = {};
}

void PopupAnimation::Play(Engine::Anim::Sequence sequence) {
    // Needed even after PlayShow's own Stop, as the show logic may have started a sequence
    // meanwhile.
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
    const bool sheet = _style.Body == PopupBodyMove::SlideUp;
    // Read after Stop and before the reset to 0: an AtRest hide cut at 0.3 has by then put back
    // 0.7, and 0.7 becomes the target. A style that ends AsHidden leaves the backdrop at 0, so it
    // needs a fixed alpha here.
    const float backAlpha = _style.BackdropAlpha.value_or(BackAlpha(parts));
    SetBackAlpha(parts, 0);
    SetBody(parts, 0, sheet ? 1 : _style.StartScale);
    Run(showLogic);
    // Pinned after the show logic, which may change the height this reads.
    if (sheet && parts.Sheet) PinSheet(*parts.Sheet);
    auto sequence = NewSequence();
    AddMotion(sequence, parts, _style, _style.Show, backAlpha, 1, 1, sheet ? std::optional(SheetRest()) : std::nullopt);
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
    AddMotion(sequence, parts, _style, _style.Hide, 0, 0, _style.StartScale, std::nullopt);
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
    // Completion and kill each hold a copy of the handler; the shared flag lets it act once, so a
    // late kill cannot undo what the hide logic did.
    auto rested = std::make_shared<bool>(false);
    auto rest = [self = Engine::Handle<PopupAnimation>(*this), parts, backAlpha, rested] {
        // The parts are plain pointers, so a destroyed component must stop here.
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
