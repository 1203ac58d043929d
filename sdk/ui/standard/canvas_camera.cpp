/*
 * Hands the canvas an adapter around whichever camera is main at that moment, once from Awake and
 * again from a scene-loaded callback whose token links Awake to OnDestroy. The static helpers
 * share no state with it: one projects world corners to viewport points, the other scales two such
 * points to a rectangle.
 */
#include "sdk/ui/standard/canvas_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::UI {

void SetupMainCameraToCanvas::Awake() {
    _canvas = GetComponent<Engine::UI::Canvas>().get();
    // The callback captures a raw this, so the token must last until OnDestroy removes it. Zero
    // means not subscribed, which keeps a repeated Awake from adding a second callback.
    if (!_sceneToken) _sceneToken = Engine::SceneManager::SceneLoaded().Add([this](const Engine::Scene&) { Apply(); });
    Apply();
}

void SetupMainCameraToCanvas::OnDestroy() {
    if (_sceneToken) Engine::SceneManager::SceneLoaded().Remove(_sceneToken);
    _sceneToken = 0;
}

void SetupMainCameraToCanvas::Apply() {
    if (!_canvas) return;
    auto camera = Engine::Camera::Main();
    // With no main camera the previous adapter is dropped, not kept.
    _canvas->worldCamera = camera ? std::make_shared<Engine::UI::CameraCanvasAdapter>(camera) : nullptr;
}

std::array<Engine::Vector2, 2> UiUtils::GetRectCorners(const Engine::UI::RectTransform& rect,
                                                       const Engine::Camera* camera, bool isArabic) {
    std::array<Engine::Vector2, 2> points{};
    if (!camera) return points;
    const auto corners = rect.GetWorldCorners();
    const auto bottomLeft = camera->WorldToViewportPoint(corners[0]);
    const auto topRight = camera->WorldToViewportPoint(corners[2]);
    points[0] = {bottomLeft.x, bottomLeft.y};
    points[1] = {topRight.x, topRight.y};
    if (isArabic) {
        for (auto& p : points) p.x = 1 - p.x;
    }
    return points;
}

void UiUtils::SetRectByCorners(const std::array<Engine::Vector2, 2>& corners, Engine::Vector2& bottomLeft,
                               Engine::Vector2& size, Engine::Vector2 fullScreen) {
    bottomLeft = {fullScreen.x * corners[0].x, fullScreen.y * corners[0].y};
    size = {std::fabs(fullScreen.x * (corners[1].x - corners[0].x)),
            std::fabs(fullScreen.y * (corners[1].y - corners[0].y))};
}

}  // namespace Quillfern::UI
