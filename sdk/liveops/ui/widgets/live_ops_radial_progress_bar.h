#pragma once
// LiveOpsRadialProgressBar: a ring filled radially over 360 degrees with a
// fixed dot at the fill's start and a moving dot at its end. A nearly full
// ring stays visibly open until the progress is complete.

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsRadialProgressBar : public Engine::Behaviour {
public:
    static constexpr float _VisualProgressLimit = 0.975f;

    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _loadingBar = nullptr;
    Engine::UI::Image* _dotStatic = nullptr;
    Engine::UI::Image* _dotDynamic = nullptr;

    LiveOpsRadialProgressBar() = default;
    LiveOpsRadialProgressBar(const LiveOpsRadialProgressBar& other)
        : Engine::Behaviour(other),
          _background(other._background),
          _loadingBar(other._loadingBar),
          _dotStatic(other._dotStatic),
          _dotDynamic(other._dotDynamic) {}

    // Reads the ring's direction and origin (0 bottom, 1 right, 2 top,
    // 3 left); the start angle is origin x 90 + 180 degrees, and both dots
    // turn to it.
    void Setup();
    // Fills the ring to `value` (above 0.975 and not within 0.0001 of 1:
    // 0.975) and turns the moving dot to the fill's end.
    void SetProgress(float value);
    // Front: the ring and both dots; back: the background.
    void SetColor(Engine::Color color, bool isFront);
    void SetActive(bool active);

    [[nodiscard]] float StartAngle() const { return _startAngle; }
    // The value the ring shows for `value`.
    [[nodiscard]] static float ShownValue(float value);

protected:
    void Awake() override;

private:
    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 180;
};

}  // namespace LiveOps
