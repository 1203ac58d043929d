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

}  // namespace

RewardedPopupAnimation::RewardedPopupAnimation() : UI::PopupAnimation(CentredStyle()) {}

UI::PopupParts RewardedPopupAnimation::Parts() {
    return {.BackGroup = _background, .Content = _content, .ContentTransform = _contentRt};
}

void RewardedPopupAnimation::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    if (_isBottomPopup) {
        PlayBottomShow(std::move(showLogic), std::move(onComplete));
        return;
    }
    auto* rt = _contentRt;
    UI::PopupAnimation::PlayShow(
        [rt, showLogic] {
            Run(showLogic);
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetAnchoredPosition({0, 0});
        },
        std::move(onComplete));
}

void RewardedPopupAnimation::PlayHide(UI::Callback hideLogic, UI::Callback onComplete) {
    if (_isBottomPopup)
        PlayBottomHide(std::move(hideLogic), std::move(onComplete));
    else
        UI::PopupAnimation::PlayHide(std::move(hideLogic), std::move(onComplete));
}

void RewardedPopupAnimation::PlayBottomShow(UI::Callback showLogic, UI::Callback onComplete) {
    Stop();
    auto s = Engine::Anim::Sequence::Create();
    s.SetUpdate(UpdateTime::Unscaled).SetLink(GetGameObject());
    Run(showLogic);
    _background->alpha = 0;
    _content->alpha = 0;
    _contentRt->SetLocalScale({1, 1, 1});
    _contentRt->SetAnchorMin({0.5f, 0});
    _contentRt->SetAnchorMax({0.5f, 0});
    _contentRt->SetPivot({0.5f, 0});
    const float height = _contentRt->GetRect().height;
    const float safeBottom = Core::ScreenUtils::ScaledSafeArea(_fullRt->GetRect()).y;
    _contentRt->SetAnchoredPosition({0, -height / 2});
    s.Append(Tw::Fade(*_background, 1, 0.3f).SetEase(CurveA()));
    s.Join(Tw::Fade(*_content, 1, 0.2f).SetEase(CurveA()));
    s.Join(Tw::AnchorPos(*_contentRt, {0, safeBottom + _bottomOffsetForBottomContent}, 0.35f).SetEase(CurveB()));
    s.OnComplete([onComplete] { Run(onComplete); });
    Play(s);
}

void RewardedPopupAnimation::PlayBottomHide(UI::Callback hideLogic, UI::Callback onComplete) {
    Stop();
    auto s = Engine::Anim::Sequence::Create();
    s.SetUpdate(UpdateTime::Unscaled).SetLink(GetGameObject());
    const float height = _contentRt->GetRect().height;
    s.Append(Tw::Fade(*_background, 0, 0.2f).SetEase(CurveA()));
    s.Join(Tw::Fade(*_content, 0, 0.2f).SetEase(CurveA()));
    s.Join(Tw::AnchorPosY(*_contentRt, -height / 2, 0.4f).SetEase(CurveA()));
    s.OnComplete([hideLogic, onComplete] {
        Run(hideLogic);
        Run(onComplete);
    });
    Play(s);
}

void RotationObject::OnEnable() {
    if (_sequence) _sequence->Kill();
    auto& t = GetTransform();
    t.SetLocalEulerAngles({0, 0, 0});
    auto s = Engine::Anim::Sequence::Create();
    s.Append(Tw::RotateZ(t, -180, _cycleTime / 2).SetEase(Ease::Linear));
    s.Append(Tw::RotateZ(t, -360, _cycleTime / 2).SetEase(Ease::Linear));
    s.SetLoops(-1).SetUpdate(UpdateTime::Unscaled).SetLink(GetGameObject());
    _sequence = s;
}

}  // namespace Quillfern::Ads
