#pragma once
// CommonEventsSpinner: while enabled it turns its object about the view axis
// once per _cycleTime (two linear halves to -180 and -360 degrees), forever,
// on unscaled time. Disabling stops it and resets the rotation.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Quillfern::Events::Core {

class CommonEventsSpinner : public Engine::Behaviour {
public:
    float _cycleTime = 0.6f;

    CommonEventsSpinner() = default;
    CommonEventsSpinner(const CommonEventsSpinner& other) : Engine::Behaviour(other), _cycleTime(other._cycleTime) {}
    [[nodiscard]] bool IsSpinning() const { return _sequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    void ResetRotation();

    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::Events::Core
