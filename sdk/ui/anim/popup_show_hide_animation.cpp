#include "sdk/ui/anim/popup_show_hide_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::UI {

namespace {

Engine::UI::CanvasGroup* GroupOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UI::CanvasGroup>().get() : nullptr;
}

void SetGroup(Engine::GameObject* object, float alpha, float scale, bool setScale) {
    if (auto* group = GroupOf(object)) group->alpha = alpha;
    if (object && setScale) object->GetTransform().SetLocalScale({scale, scale, 1});
}

Engine::Anim::Tween Unscaled(Engine::Anim::Tween tween) {
    tween.SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    return tween;
}

}  // namespace

void PopupShowAnimation::Reset() {
    SetGroup(_content, 0, _contentScale, true);
    SetGroup(_background, 0, 1, false);
}

void PopupShowAnimation::PlayShow(Callback showStep, Callback onComplete) {
    Reset();
    Run(showStep);
    ShowAnimationFromBackground();
    Engine::Handle<PopupShowAnimation> self(*this);
    Unscaled(Engine::Anim::DelayedCall(_contentAnimationStart, [self] {
        if (auto popup = self.Get()) popup->ShowAnimationFromContent();
    }));
    Unscaled(Engine::Anim::DelayedCall(_durationShowingContent + _contentAnimationStart, onComplete))
        .SetLink(GetGameObject());
}

void PopupShowAnimation::ShowAnimationFromBackground() {
    if (auto* back = GroupOf(_background)) Engine::UI::Tweens::Fade(*back, 1, _durationShowingBack);
}

void PopupShowAnimation::ShowAnimationFromContent() {
    auto* content = GroupOf(_content);
    if (!content) return;
    Unscaled(Engine::UI::Tweens::Fade(*content, 1, _durationShowingContent / 2));
    Unscaled(Engine::UI::Tweens::Scale(_content->GetTransform(), Engine::Vector3{1, 1, 1}, _durationShowingContent)
                 .SetEase(Engine::Anim::Ease::OutBack));
}

void PopupHideAnimation::Reset() {
    SetGroup(_content, 1, 1, true);
    SetGroup(_background, 1, 1, false);
}

void PopupHideAnimation::PlayHide(Callback hideStep, Callback onComplete) {
    if (auto* content = GroupOf(_content)) {
        Engine::UI::Tweens::Fade(*content, 0, _duration);
        Engine::UI::Tweens::Scale(_content->GetTransform(), _contentScale, _duration);
    }
    if (auto* back = GroupOf(_background)) Engine::UI::Tweens::Fade(*back, 0, _duration);
    Engine::Handle<PopupHideAnimation> self(*this);
    Unscaled(Engine::Anim::DelayedCall(_duration, [self, hideStep, onComplete] {
        Run(hideStep);
        Run(onComplete);
        if (auto popup = self.Get()) popup->Reset();
    }));
}

}  // namespace Quillfern::UI
