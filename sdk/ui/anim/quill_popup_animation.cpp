#include "sdk/ui/anim/quill_popup_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {
Engine::Transform& TransformOf(Engine::UI::CanvasGroup& group) {
    return group.GetGameObject().GetTransform();
}
}  // namespace

Engine::Anim::Sequence QuillPopupAnimation::NewSequence() {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetId(GetGameObject()).SetLink(GetGameObject()).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    return sequence;
}

void QuillPopupAnimation::PlayShow(Callback showLogic, Callback onComplete) {
    _sequence.Kill();  // a running hide puts the popup back at rest first
    const float backAlpha = _back ? _back->GetColor().a : 0;
    if (_back) SetAlpha(*_back, 0);
    if (_content) {
        _content->alpha = 0;
        TransformOf(*_content).SetLocalScale({_StartScale, _StartScale, 1});
    }
    Run(showLogic);
    auto sequence = NewSequence();
    if (_back) sequence.Join(Engine::UI::Tweens::Fade(*_back, backAlpha, _BackAnimationDuration).SetEase(_FadeEase));
    if (_content) {
        sequence.Join(Engine::UI::Tweens::Fade(*_content, 1, _ShowAnimationDuration).SetEase(_ScaleEase, _ScaleFactor));
        sequence.Join(
            Engine::UI::Tweens::Scale(TransformOf(*_content), Engine::Vector3{1, 1, 1}, _ShowAnimationDuration)
                .SetEase(_ScaleEase, _ScaleFactor));
    }
    sequence.OnComplete([onComplete] { Run(onComplete); });
    _sequence = sequence;
}

void QuillPopupAnimation::PlayHide(Callback hideLogic, Callback onComplete) {
    _sequence.Kill();
    const float backAlpha = _back ? _back->GetColor().a : 0;
    auto sequence = NewSequence();
    if (_back) sequence.Join(Engine::UI::Tweens::Fade(*_back, 0, _HideAnimationDuration).SetEase(_HideEase));
    if (_content) {
        sequence.Join(Engine::UI::Tweens::Fade(*_content, 0, _HideAnimationDuration).SetEase(_HideEase));
        sequence.Join(Engine::UI::Tweens::Scale(TransformOf(*_content), Engine::Vector3{_StartScale, _StartScale, 1},
                                                _HideAnimationDuration)
                          .SetEase(_HideEase));
    }
    sequence.OnComplete([hideLogic, onComplete] {
        Run(hideLogic);
        Run(onComplete);
    });
    // Back at rest for the next show, also when the hide is cut short.
    Engine::Handle<QuillPopupAnimation> self(*this);
    sequence.OnKill([self, backAlpha] {
        auto popup = self.Get();
        if (!popup) return;
        if (popup->_back) SetAlpha(*popup->_back, backAlpha);
        if (popup->_content) {
            popup->_content->alpha = 1;
            TransformOf(*popup->_content).SetLocalScale({1, 1, 1});
        }
    });
    _sequence = sequence;
}

}  // namespace Quillfern::UI
