#pragma once
// Ray casters: what the event system asks for the objects under a pointer.
// Every enabled ray caster takes part; disabling one (a covered window's)
// takes its canvas out of input while it stays visible.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"

namespace Engine::UI {

class BaseRaycaster : public Behaviour {
public:
    // Appends the hits at `eventData.position`.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Every enabled ray caster, in the order they were enabled.
    [[nodiscard]] static std::vector<std::shared_ptr<BaseRaycaster>> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Hits the ray-cast-target graphics of the canvas on its object (graphics
// whose nearest canvas is that one), honouring canvas groups and masks.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
};

// Hits the 2D colliders of the scene (the card table) under the pointer,
// seen through `eventCamera` (null: the main camera): a point query along
// the camera axis. Hits sort after every overlay canvas, by the sorting
// layer and order of a renderer on the hit object, then in the physics'
// order (collider creation).
class Physics2DRaycaster : public BaseRaycaster {
public:
    std::shared_ptr<Camera> eventCamera;
    std::uint32_t layerMask = 0xffffffffu;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
};

// A camera as the canvases see it, for camera and world canvases.
class CameraCanvasAdapter : public ICanvasCamera {
public:
    explicit CameraCanvasAdapter(std::shared_ptr<Camera> camera) : _camera(std::move(camera)) {}
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screen, float depth) const override;
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const override;

private:
    std::shared_ptr<Camera> _camera;
};

}  // namespace Engine::UI
