#pragma once
// RadialProgressBar: the ring of a reward entry. A radially filled picture
// shows the progress; a static dot marks where the ring starts (at the
// picture's fill origin) and a moving dot its current end. An almost full
// ring keeps a visible gap (drawn at 0.975); a full ring is full.

#include "engine/core/behaviour.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
}

namespace Quillfern::Event::Preparation {

class RadialProgressBar : public Engine::Behaviour {
public:
    static constexpr float _VisualProgressLimit = 0.975f;

    // Parts; when null they are found below the ring by the names
    // "Background", "LoadingBar" (made a filled picture when it is not),
    // "DotStatic" and "DotDynamic". Each dot is
    // a pivot at the ring's centre with the dot drawn at the ring's top.
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _loadingBar = nullptr;
    Engine::Transform* _dotStatic = nullptr;
    Engine::Transform* _dotDynamic = nullptr;

    RadialProgressBar() = default;
    // A copy finds its own parts.
    RadialProgressBar(const RadialProgressBar& other) : Engine::Behaviour(other) {}
    RadialProgressBar& operator=(const RadialProgressBar&) = delete;

    // Reads the fill direction and origin and turns both dots to the start.
    void Setup();
    void SetProgress(float value);
    // The current fill.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] float StartAngle() const { return _startAngle; }

private:
    void FindParts();
    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 180;
};

}  // namespace Quillfern::Event::Preparation
