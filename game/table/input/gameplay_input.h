#pragma once
// GameplayInput: the table's pointer. Once per frame, after the other
// updates, it reads the first finger or the mouse and raises four events in
// world coordinates; it also casts into the table's colliders.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/physics_2d.h"
#include "game/rules/model/game_view_data.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core {
class InputLocker;
}

namespace Harrowdeck::Gameplay {

using Core::Vector3;

class GameplayInput final : public Engine::Behaviour {
public:
    static constexpr float ClickTime = 0.2f;
    static constexpr float ClickEpsilon = 0.2f;
    static constexpr float IntersectionDistance = 15;

    Quillfern::Core::Event<Vector3> PointerDown;
    Quillfern::Core::Event<Vector3> PointerUp;
    Quillfern::Core::Event<Vector3> PointerMoved;
    Quillfern::Core::Event<Vector3> PointerClick;

    // The table camera and the input locks (either may be null: no pointer / no locks).
    void SetCamera(std::shared_ptr<Engine::Camera> camera) { _camera = std::move(camera); }
    void SetInputLocker(const Core::InputLocker* locker) { _inputLocker = locker; }
    [[nodiscard]] const std::shared_ptr<Engine::Camera>& Camera() const { return _camera; }
    [[nodiscard]] bool IsPointerDown() const { return _isPointerDown; }
    [[nodiscard]] Vector3 WorldPointerPosition() const { return _worldPointerPosition; }

    // The collider under the pointer, or null.
    [[nodiscard]] std::shared_ptr<Engine::Collider2D> GetIntersection(std::uint32_t layerMask) const;
    // Hits of the pointer ray written into `hits` (at most its size); the count.
    int GetIntersections(std::uint32_t layerMask, std::vector<Engine::RaycastHit2D>& hits) const;
    // Colliders overlapping `box` where it stands, written into `hits`; the count.
    int GetIntersectionsBox(std::uint32_t layerMask, std::vector<Engine::RaycastHit2D>& hits,
                            const Engine::BoxCollider2D& box) const;

    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ReadTouches();
    void ReadMouse();
    // False when the point moved less than the click epsilon.
    bool UpdatePosition(Engine::Vector2 screen);
    void SetPointerDown(bool down);
    [[nodiscard]] bool OverInterface(int pointerId) const;

    std::shared_ptr<Engine::Camera> _camera;
    const Core::InputLocker* _inputLocker = nullptr;
    double _downTime = 0;
    Vector3 _worldPointerPosition;
    Engine::Vector2 _screenPointerPosition{-1e9f, -1e9f};
    Vector3 _downPosition;
    bool _isPointerDown = false;
    bool _touchInputApplied = false;
};

}  // namespace Harrowdeck::Gameplay
