#pragma once
// SetupMainCameraToCanvas: keeps a canvas drawn through the current main
// camera: set when the component is made and again after every scene load.
// UiUtils: the two rectangle helpers of the kit (a rectangle's corners as
// viewport points, and a rectangle from two such points on a full screen).

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/scene_manager.h"
#include "engine/core/vector.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

class SetupMainCameraToCanvas : public Engine::Behaviour {
public:
    SetupMainCameraToCanvas() = default;
    SetupMainCameraToCanvas(const SetupMainCameraToCanvas& other) : Engine::Behaviour(other) {}

protected:
    void Awake() override;
    // Leaves the scene-loaded notification, so a canvas that goes before the app does is not called.
    void OnDestroy() override;

private:
    void Apply();

    Engine::UI::Canvas* _canvas = nullptr;
    Engine::CallbackList<Engine::Scene>::Token _sceneToken = 0;
};

struct UiUtils {
    // Point 0 is the viewport position (0..1) of the rectangle's bottom-left world corner and
    // point 1 that of its top-right one; both zero without a camera. In Arabic both x become 1 - x.
    [[nodiscard]] static std::array<Engine::Vector2, 2> GetRectCorners(const Engine::UI::RectTransform& rect,
                                                                       const Engine::Camera* camera, bool isArabic);
    // The rectangle between two viewport points on a full screen of `fullScreen` (width, height):
    // its bottom-left corner and its (positive) size.
    static void SetRectByCorners(const std::array<Engine::Vector2, 2>& corners, Engine::Vector2& bottomLeft,
                                 Engine::Vector2& size, Engine::Vector2 fullScreen);
};

}  // namespace Quillfern::UI
