#pragma once
// EventPreparationItemShine: the small looping shine on a new item. On
// activation its picture fades in from clear in 0.4 s and then pulses
// between full and `_pulsationAlpha` over `_pulsationDuration`, back and
// forth, until the shine is deactivated.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class Image;
}

namespace Quillfern::Event::Preparation {

class EventPreparationItemShine : public Engine::Behaviour {
public:
    // The picture; the image on the shine's object when unset.
    Engine::UI::Image* _image = nullptr;
    float _pulsationDuration = 1;
    float _pulsationAlpha = 0.5f;

    EventPreparationItemShine() = default;
    EventPreparationItemShine(const EventPreparationItemShine& other)
        : Engine::Behaviour(other),
          _pulsationDuration(other._pulsationDuration),
          _pulsationAlpha(other._pulsationAlpha) {}
    EventPreparationItemShine& operator=(const EventPreparationItemShine&) = delete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Kill();
    Engine::Anim::Tween _appear;
    Engine::Anim::Tween _loop;
};

}  // namespace Quillfern::Event::Preparation
