#include "sdk/events/ui/popups/common_event_core_popup_vc_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

namespace {

void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (image == nullptr) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

void SetScale(Engine::UI::CanvasGroup* group, float scale) {
    if (group != nullptr) group->GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void CommonEventCorePopupVcAnimation::Bind() {
    if (_bound) return;
    _bound = true;
    _back = UI::FindPart<Engine::UI::Image>(*this, "Back");
    _content = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Popup");
}

void CommonEventCorePopupVcAnimation::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    Bind();
    const float backAlpha = _back != nullptr ? _back->GetColor().a : 1;
    SetAlpha(_back, 0);
    if (_content != nullptr) _content->alpha = 0;
    SetScale(_content, _StartScale);
    UI::Run(showLogic);
    if (_sequence) _sequence->Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_back != nullptr)
        sequence.Join(Engine::UI::Tweens::Fade(*_back, backAlpha, _BackAnimationDuration).SetEase(_BackEase));
    if (_content != nullptr) {
        sequence.Join(Engine::UI::Tweens::Fade(*_content, 1, _ShowAnimationDuration).SetEase(_ShowEase));
        sequence.Join(
            Engine::UI::Tweens::Scale(_content->GetTransform(), 1.0f, _ShowAnimationDuration).SetEase(_ShowEase));
    }
    Engine::Handle<CommonEventCorePopupVcAnimation> self(*this);
    sequence.SetEase(Engine::Anim::Ease::Linear).SetLink(GetGameObject()).OnComplete([self, onComplete] {
        if (auto animation = self.Get()) animation->_sequence.reset();
        UI::Run(onComplete);
    });
    _sequence = sequence;
}

void CommonEventCorePopupVcAnimation::PlayHide(UI::Callback hideLogic, UI::Callback onComplete) {
    Bind();
    const float backAlpha = _back != nullptr ? _back->GetColor().a : 1;
    if (_sequence) _sequence->Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_back != nullptr) sequence.Join(Engine::UI::Tweens::Fade(*_back, 0, _HideAnimationDuration).SetEase(_HideEase));
    if (_content != nullptr) {
        sequence.Join(Engine::UI::Tweens::Fade(*_content, 0, _HideAnimationDuration).SetEase(_HideEase));
        sequence.Join(Engine::UI::Tweens::Scale(_content->GetTransform(), _StartScale, _HideAnimationDuration)
                          .SetEase(_HideEase));
    }
    Engine::Handle<CommonEventCorePopupVcAnimation> self(*this);
    sequence.SetEase(Engine::Anim::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([self, backAlpha, hideLogic, onComplete] {
            if (auto animation = self.Get()) {
                animation->_sequence.reset();
                SetAlpha(animation->_back, backAlpha);
                if (animation->_content != nullptr) animation->_content->alpha = 1;
                SetScale(animation->_content, 1);
            }
            UI::Run(hideLogic);
            UI::Run(onComplete);
        });
    _sequence = sequence;
}

void CommonEventCorePopupVcAnimation::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

}  // namespace Quillfern::Events::Core
