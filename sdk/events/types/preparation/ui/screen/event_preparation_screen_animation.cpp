/*
 * Fades the whole screen through the alpha of one CanvasGroup on the view, which OnShow adds when
 * it is missing.
 */
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_view.h"

namespace Quillfern::Event::Preparation {

EventPreparationScreenAnimationBase::~EventPreparationScreenAnimationBase() {
    _fade.Kill();
}

void EventPreparationScreenAnimationBase::OnShow() {
    auto group = _view.GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = _view.GetGameObject().AddComponent<Engine::UI::CanvasGroup>();
    // An older fade is stopped before alpha is reset, or it could overwrite the new start value.
    _fade.Kill();
    group->alpha = 0;
    std::weak_ptr<Engine::UI::CanvasGroup> weak = group;
    _fade = Engine::Anim::Float(0, 1, FadeSeconds, [weak](float alpha) {
                if (auto g = weak.lock()) g->alpha = alpha;
            }).SetLink(_view.GetGameObject());
}

void EventPreparationScreenAnimationBase::OnHide() {
    _fade.Kill();
    // A fade killed half-way would leave the screen at, say, 0.4, so full opacity is set by hand.
    if (auto group = _view.GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 1;
}

}  // namespace Quillfern::Event::Preparation
