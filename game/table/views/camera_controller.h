#pragma once
// CameraController: the app's handle on the current scene's main camera.
// Each scene points it at its own camera; table parts convert between world,
// viewport and screen points through it and move or size the view with it.
// It holds the camera weakly: with no camera (or one whose scene has gone)
// conversions return the point unchanged and moves do nothing.

#include <memory>

#include "engine/core/vector.h"
#include "sdk/core/type_key.h"

namespace Engine {
class Camera;
}

namespace Harrowdeck::Core {

// The visible world around the camera: centre, half extents; depth 0.
struct CameraBounds {
    Engine::Vector3 Center;
    Engine::Vector3 Extents;
};

class CameraController {
    QF_TYPE(CameraController);

    explicit CameraController(std::shared_ptr<Engine::Camera> camera = nullptr) : _camera(camera) {}

    // Null when none was given or the camera was destroyed with its scene.
    [[nodiscard]] std::shared_ptr<Engine::Camera> Camera() const;
    void SetCamera(std::shared_ptr<Engine::Camera> camera) { _camera = camera; }

    // Half-height the orthographic size, half-width that times the screen's width over its height.
    [[nodiscard]] CameraBounds Bounds() const;

    [[nodiscard]] Engine::Vector3 ViewportToWorldPoint(Engine::Vector3 point) const;
    [[nodiscard]] Engine::Vector3 WorldToViewportPoint(Engine::Vector3 point) const;
    [[nodiscard]] Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 point) const;
    [[nodiscard]] Engine::Vector3 WorldToScreenPoint(Engine::Vector3 point) const;
    [[nodiscard]] Engine::Vector3 ViewportToScreenPoint(Engine::Vector3 point) const;

    void SetPosition(Engine::Vector3 position);
    // Throws std::invalid_argument for a size that is not positive, as the camera does.
    void SetOrthographicSize(float size);
    // Moves the camera sideways, keeping its y and z.
    void SetPositionX(float x);

private:
    std::weak_ptr<Engine::Camera> _camera;
};

}  // namespace Harrowdeck::Core
