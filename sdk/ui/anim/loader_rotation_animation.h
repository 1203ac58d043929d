#pragma once
// LoaderRotationAnimation: spins its object clockwise, one full turn every
// _cycleTime seconds of unscaled time, while the object is active; every
// activation starts again from no rotation.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Quillfern::UI {

class LoaderRotationAnimation : public Engine::Behaviour {
public:
    float _cycleTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::UI
