/*
 * Supplies the reward popup's two animation styles to the kit's popup animation, which plays them
 * on the rects and groups handed over here. SetIsBottom picks the style and belongs before
 * PlayShow, which follows the same choice. The spinner is separate and runs its own looping
 * sequence while enabled.
 */
#include "sdk/ads/popup/rewarded_popup_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::Ads {

namespace Tw = Engine::UI::Tweens;
using Engine::Anim::Ease;
using Engine::Anim::UpdateTime;
using UI::Run;

namespace {

Engine::Anim::CubicBezier CurveA() {
    return UI::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1.0f);
}
// The control values 1.56 and 1.24 lie above 1, so the sheet slides past its rest position and
// settles back.
Engine::Anim::CubicBezier CurveB() {
    return UI::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
}

UI::PopupAnimationStyle CentredStyle() {
    const UI::PopupEase grow{Ease::OutBack, 2};
    const UI::PopupTween hide{0.2f, {Ease::OutCubic}};
    return {.StartScale = 0.785f,
            .BackdropAlpha = 1,
            .Show = {.Back = {0.3f, {Ease::InOutCirc}}, .Fade = {0.4f, grow}, .Scale = {0.4f, grow}},
            .Hide = {hide, hide, hide}};
}

UI::PopupAnimationStyle BottomStyle() {
    // The slides outlast the fades, so they set the length: 0.35 for a show, 0.4 for a hide.
    return {.BackdropAlpha = 1,
            .Show = {.Back = {0.3f, CurveA()}, .Fade = {0.2f, CurveA()}, .Slide = {0.35f, CurveB()}},
            .Hide = {.Back = {0.2f, CurveA()}, .Fade = {0.2f, CurveA()}, .Slide = {0.4f, CurveA()}},
            .HideEnd = UI::PopupHideEnd::AsHidden,
            .Body = UI::PopupBodyMove::SlideUp};
}

}  // namespace

RewardedPopupAnimation::RewardedPopupAnimation() : UI::PopupAnimation(CentredStyle()) {}

// The flag and the style have to change together: PlayShow reads the flag, the base class the
// style.
void RewardedPopupAnimation::SetIsBottom(bool isBottom) {
    _isBottomPopup = isBottom;
    SetStyle(isBottom ? BottomStyle() : CentredStyle());
}

UI::PopupParts RewardedPopupAnimation::Parts() {
    return {.BackGroup = _background, .Content = _content, .ContentTransform = _contentRt, .Sheet = _contentRt};
}

// The safe area's lower edge plus a small gap: an edge at 20 gives 24 with the default offset.
float RewardedPopupAnimation::SheetRest() const {
    return Core::ScreenUtils::ScaledSafeArea(_fullRt->GetRect()).y + _bottomOffsetForBottomContent;
}

void RewardedPopupAnimation::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    if (_isBottomPopup) {
        UI::PopupAnimation::PlayShow(std::move(showLogic), std::move(onComplete));
        return;
    }
    auto* rt = _contentRt;
    UI::PopupAnimation::PlayShow(
        [rt, showLogic] {
            // Runs before the centring, so the popup ends up in the middle even if a bottom sheet
            // or the show logic left other anchors. The callback may be null.
            Run(showLogic);
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetAnchoredPosition({0, 0});
        },
        std::move(onComplete));
}

void RotationObject::OnEnable() {
    // Without this, enabling again could leave two sequences turning the same transform.
    if (_sequence) _sequence->Kill();
    auto& t = GetTransform();
    t.SetLocalEulerAngles({0, 0, 0});
    auto s = Engine::Anim::Sequence::Create();
    s.Append(Tw::RotateZ(t, -180, _cycleTime / 2).SetEase(Ease::Linear));
    // Ends at -360, which looks the same as 0, so the loop restarts without a visible jump; linear
    // easing keeps the speed even across both halves.
    s.Append(Tw::RotateZ(t, -360, _cycleTime / 2).SetEase(Ease::Linear));
    s.SetLoops(-1).SetUpdate(UpdateTime::Unscaled).SetLink(GetGameObject());
    _sequence = s;
}

}  // namespace Quillfern::Ads
