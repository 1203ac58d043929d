/*
 * Chains two tweens: the end of the fade-in starts the endless pulse. Kill drops both, so
 * disabling stops either stage and enabling starts over from clear.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_item_shine.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/types/preparation/ui/field/preparation_animation_constants.h"

namespace Quillfern::Event::Preparation {

void EventPreparationItemShine::Kill() {
    _appear.Kill();
    _loop.Kill();
    _appear = {};
    _loop = {};
}

void EventPreparationItemShine::OnEnable() {
    if (!_image) _image = GetGameObject().GetComponent<Engine::UI::Image>().get();
    if (!_image) return;
    auto c = _image->GetColor();
    c.a = 0;
    _image->SetColor(c);
    Kill();
    // The completion runs later, so it looks the shine up through a handle and does nothing if it
    // is gone.
    Engine::Handle<EventPreparationItemShine> self(*this);
    _appear = Engine::UI::Tweens::Fade(*_image, 1, AnimationConstants::ShowItemShineDuration).OnComplete([self] {
        auto shine = self.Get();
        if (!shine || !shine->_image) return;
        // Starts at the full alpha the fade-in reached: with 0.5 it runs 1, 0.5, 1 and so on.
        shine->_loop = Engine::UI::Tweens::Fade(*shine->_image, shine->_pulsationAlpha, shine->_pulsationDuration)
                           .SetLoops(-1, Engine::Anim::LoopType::Yoyo);
    });
}

void EventPreparationItemShine::OnDisable() {
    Kill();
}

}  // namespace Quillfern::Event::Preparation
