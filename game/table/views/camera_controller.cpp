/*
 * Every query and move first asks Camera() for a strong pointer and holds it for the length of the
 * call, so the camera object cannot be freed midway. The conversions share one helper and differ
 * only in the Engine::Camera method they hand to it. Nothing is cached, so results follow the
 * camera and screen as they are at the call.
 */
#include "game/table/views/camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Harrowdeck::Core {

std::shared_ptr<Engine::Camera> CameraController::Camera() const {
    auto camera = _camera.lock();
    // A successful lock is not enough: a destroyed camera stays in memory while anyone still holds
    // a shared pointer to it.
    return camera && !camera->IsDestroyed() ? camera : nullptr;
}

CameraBounds CameraController::Bounds() const {
    const auto camera = Camera();
    if (!camera) return {};
    const auto position = camera->GetTransform().Position();
    const float height = static_cast<float>(Engine::Screen::Height());
    // A screen of no height gives an aspect of 0 rather than a division by zero. At 1000×500 with
    // size 4 the aspect is 2 and the half extents are 8 by 4.
    const float aspect = height > 0 ? static_cast<float>(Engine::Screen::Width()) / height : 0.0f;
    const float size = camera->OrthographicSize();
    return {{position.x, position.y, 0}, {size * aspect, size, 0}};
}

namespace {

using Conversion = Engine::Vector3 (Engine::Camera::*)(Engine::Vector3) const;

// The camera's conversion of the point; without a camera the point itself.
Engine::Vector3 Convert(const std::shared_ptr<Engine::Camera>& camera, Conversion conversion, Engine::Vector3 point) {
    return camera ? ((*camera).*conversion)(point) : point;
}

}  // namespace

Engine::Vector3 CameraController::ViewportToWorldPoint(Engine::Vector3 point) const {
    return Convert(Camera(), &Engine::Camera::ViewportToWorldPoint, point);
}

Engine::Vector3 CameraController::WorldToViewportPoint(Engine::Vector3 point) const {
    return Convert(Camera(), &Engine::Camera::WorldToViewportPoint, point);
}

Engine::Vector3 CameraController::ScreenToWorldPoint(Engine::Vector3 point) const {
    return Convert(Camera(), &Engine::Camera::ScreenToWorldPoint, point);
}

Engine::Vector3 CameraController::WorldToScreenPoint(Engine::Vector3 point) const {
    return Convert(Camera(), &Engine::Camera::WorldToScreenPoint, point);
}

Engine::Vector3 CameraController::ViewportToScreenPoint(Engine::Vector3 point) const {
    return Convert(Camera(), &Engine::Camera::ViewportToScreenPoint, point);
}

void CameraController::SetPosition(Engine::Vector3 position) {
    if (const auto camera = Camera()) camera->GetTransform().SetPosition(position);
}

void CameraController::SetOrthographicSize(float size) {
    // The size is checked by the camera itself, so without one even a size of 0 passes silently.
    if (const auto camera = Camera()) camera->SetOrthographicSize(size);
}

void CameraController::SetPositionX(float x) {
    const auto camera = Camera();
    if (!camera) return;
    auto position = camera->GetTransform().Position();
    position.x = x;
    camera->GetTransform().SetPosition(position);
}

}  // namespace Harrowdeck::Core
