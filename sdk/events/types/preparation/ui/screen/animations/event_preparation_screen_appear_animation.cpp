/*
 * Keeps one fade at a time in _animation. PlayShow raises the cover, runs the caller's show logic
 * behind it and then fades it out, while Stop cuts the fade short.
 */
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_appear_animation.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Event::Preparation {

void EventPreparationScreenAppearAnimation::Awake() {
    _animationImagePath.Resolve(*this, _animationImage);
    Engine::RebindPart(*this, _animationImage);
}

void EventPreparationScreenAppearAnimation::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    // The member is emptied before the kill, so anything the kill sets off already sees no running
    // animation.
    auto running = std::exchange(_animation, {});
    running.Kill();
    if (_animationImage != nullptr) {
        _animationImage->GetGameObject().SetActive(true);
        auto color = _animationImage->GetColor();
        color.a = 1;
        _animationImage->SetColor(color);
    }
    // Runs only after the cover is opaque, so the content does not flash up before the fade.
    if (showLogic) showLogic();
    // With no cover there is no tween to report the end, so completion is called at once.
    if (_animationImage == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Engine::UI::Tweens::Fade(*_animationImage, 0, FadeSeconds).SetEase(Engine::Anim::Ease::InOutQuad));
    sequence.SetTarget(*this);
    sequence.SetLink(GetGameObject());
    // The completion goes through a handle because the component may be gone by then; the caller's
    // callback is run either way.
    Engine::Handle<EventPreparationScreenAppearAnimation> self(*this);
    sequence.OnComplete([self, onComplete = std::move(onComplete)] {
        if (auto me = self.Get()) {
            me->_animation = {};
            if (me->_animationImage != nullptr) me->_animationImage->GetGameObject().SetActive(false);
        }
        if (onComplete) onComplete();
    });
    _animation = sequence;
}

void EventPreparationScreenAppearAnimation::Stop() {
    auto running = std::exchange(_animation, {});
    running.Kill();
    if (_animationImage != nullptr) _animationImage->GetGameObject().SetActive(false);
}

}  // namespace Quillfern::Event::Preparation
