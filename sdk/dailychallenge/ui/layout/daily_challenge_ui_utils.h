#pragma once
// DailyChallengeUiUtils: carries a rectangle from one canvas to another at
// the same screen spot and size, through the viewport points (0..1) of its
// lower-left and upper-right corners.

#include <array>

#include "engine/core/vector.h"

namespace Engine {
class Camera;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Quillfern::DailyChallenge {

class DailyChallengeUiUtils {
public:
    // The viewport points of the lower-left and upper-right corners seen by
    // `camera`; both (0, 0) without a camera. `isArabic` mirrors each x.
    static std::array<Engine::Vector2, 2> GetRectCorners(const Engine::UI::RectTransform& rect,
                                                         const Engine::Camera* camera, bool isArabic);
    // The centre (from the canvas centre) and size on a canvas of
    // `canvasSize` of the rectangle between the corners.
    static void SetRectByCorners(const std::array<Engine::Vector2, 2>& corners, Engine::Vector2& position,
                                 Engine::Vector2& size, Engine::Vector2 canvasSize);
};

}  // namespace Quillfern::DailyChallenge
