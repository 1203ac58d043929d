#include "sdk/dailychallenge/ui/tutorial/daily_challenge_popup_default_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_visual_holders.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace Tw = Engine::UI::Tweens;

void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

Engine::Anim::Tween Unscaled(Engine::Anim::Tween tween) {
    tween.SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    return tween;
}

}  // namespace

void PopupDefaultAnimation::Awake() {
    // The show curve overshoots; the hide curve starts slowly.
    _showCurve = {0.23F, 1.56F, 0.57F, 1.24F};
    _hideCurve = {0.64F, 0.04F, 0.35F, 1};
    Bind();
}

void PopupDefaultAnimation::Bind() {
    if (_bound) return;
    _bound = true;
    _background = UI::FindPart<Engine::UI::Image>(*this, "Back");
    _content = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Popup");
}

void PopupDefaultAnimation::Stop() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void PopupDefaultAnimation::OnDestroy() {
    Stop();
}

void PopupDefaultAnimation::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    Bind();
    Stop();
    UI::Run(showLogic);
    if (DailyChallengeScreencastSettings::IsScreencast) {
        UI::Run(onComplete);
        return;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    if (_background) {
        SetAlpha(_background, 0);
        sequence.Insert(0, Unscaled(Tw::Fade(*_background, _BackgroundOpacity, _BackgroundShowOpacityDelay)
                                        .SetEase(Engine::Anim::Ease::Linear)));
    }
    if (_content) {
        _content->alpha = 0;
        auto& transform = _content->GetTransform();
        transform.SetLocalScale({_ContentShowScalingValue, _ContentShowScalingValue, 1});
        sequence.Insert(0,
                        Unscaled(Tw::Fade(*_content, 1, _ContentShowOpacityDelay).SetEase(Engine::Anim::Ease::Linear)));
        sequence.Insert(0, Unscaled(Tw::Scale(transform, 1.0F, _ContentShowScalingDelay).SetEase(_showCurve)));
    }
    Engine::Handle<PopupDefaultAnimation> self(*this);
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject()).OnComplete([self, onComplete] {
        if (auto animation = self.Get()) animation->_sequence.reset();
        UI::Run(onComplete);
    });
    _sequence = sequence;
}

void PopupDefaultAnimation::PlayHide(UI::Callback hideLogic, UI::Callback onComplete) {
    Bind();
    Stop();
    if (DailyChallengeScreencastSettings::IsScreencast) {
        UI::Run(hideLogic);
        UI::Run(onComplete);
        return;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    if (_background) {
        sequence.Insert(
            0, Unscaled(Tw::Fade(*_background, 0, _BackgroundHideOpacityDelay).SetEase(Engine::Anim::Ease::Linear)));
    }
    if (_content) {
        sequence.Insert(0,
                        Unscaled(Tw::Fade(*_content, 0, _ContentHideOpacityDelay).SetEase(Engine::Anim::Ease::Linear)));
        sequence.Insert(0,
                        Unscaled(Tw::Scale(_content->GetTransform(), _ContentHideScalingValue, _ContentHideScalingDelay)
                                     .SetEase(_hideCurve)));
    }
    Engine::Handle<PopupDefaultAnimation> self(*this);
    // The background's fade is the longest: the hide logic follows its end.
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled)
        .SetLink(GetGameObject())
        .OnComplete([self, hideLogic, onComplete] {
            if (auto animation = self.Get()) animation->_sequence.reset();
            UI::Run(hideLogic);
            UI::Run(onComplete);
        });
    _sequence = sequence;
}

}  // namespace Quillfern::DailyChallenge
