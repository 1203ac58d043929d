#pragma once
// BadgeProgressBar: a circular progress ring (a radially filled image over
// the empty ring) with a dot at the ring's start and one at the end of the
// progress. A bar just short of full never looks full: progress above 0.975
// that is not (within 0.0001) 1 shows as 0.975. Both dots hide at zero
// progress.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {

class BadgeProgressBar : public Engine::Behaviour {
public:
    static constexpr float _VisualProgressLimit = 0.975f;
    static constexpr float _VisualProgressDownLimit = 0.0001f;

    // Template parts.
    std::shared_ptr<Engine::UI::Image> _background;
    std::shared_ptr<Engine::UI::Image> _loadingBar;
    Engine::UI::RectTransform* _dotStatic = nullptr;
    Engine::UI::RectTransform* _dotDynamic = nullptr;

    void SetActive(bool active);
    // Reads the fill direction and origin from the loading bar and turns
    // both dots to the start angle (origin × 90 + 180 degrees).
    void Initialize();
    void SetProgress(float value);
    // The front colour goes to the loading bar and both dots, the back
    // colour to the empty ring.
    void SetColor(Engine::Color color, bool front);
    // The moving dot's angle for a progress amount.
    [[nodiscard]] float GetAngle(float amount) const;

    [[nodiscard]] float StartAngle() const { return _startAngle; }
    [[nodiscard]] float ShownProgress() const;

private:
    static void TurnTo(Engine::UI::RectTransform* dot, float angle);

    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 180;
};

}  // namespace Quillfern::Events::Core
