#pragma once
// CommonEventsGiftBox: a box that rests at _startAngle and, while enabled,
// after each _delay swings _cycles times to alternately -/+ _targetAngle
// (starting with - for a rest angle of 0 or more) and back to rest, each turn
// taking _duration on the Bézier ease of _curveSettings, forever. Disabling
// stops it and puts the box back at rest; SetStartAngle moves the rest angle
// and restarts a running wobble.

#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Events::Core {

// The inner control points of a cubic Bézier ease from (0, 0) to (1, 1).
struct CommonCurveSettings {
    Engine::Vector2 Point1{0.25f, 0.1f};
    Engine::Vector2 Point2{0.25f, 1};
};

class CommonEventsGiftBox : public Engine::Behaviour {
public:
    // Template values.
    Engine::UI::RectTransform* _box = nullptr;
    float _startAngle = 9;
    float _targetAngle = 0;
    float _delay = 3;
    float _duration = 0.1f;
    int _cycles = 6;
    CommonCurveSettings _curveSettings;

    CommonEventsGiftBox() = default;
    CommonEventsGiftBox(const CommonEventsGiftBox& other);

    // Stores the rest angle; a running wobble restarts from it.
    void SetStartAngle(float angle);
    [[nodiscard]] bool IsAnimating() const { return _sequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

private:
    void StartAnimation();
    void Stop();
    void PutAtRest();

    Engine::Anim::Tween _sequence;
    Engine::Anim::CubicBezier _curve;
    bool _isCurveConfigured = false;
};

}  // namespace Quillfern::Events::Core
