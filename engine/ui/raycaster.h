#pragma once
// Ray casters: what the event system asks for the objects under a pointer.
// Every enabled ray caster takes part; disabling one (a covered window's)
// takes its canvas out of input while it stays visible.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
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

// Hits from the 2D physics of the scene (the card table), through a point
// query the physics supplies: the objects under a screen point with their
// sorting layer and order, in the physics' own (deterministic) order.
class Physics2DRaycaster : public BaseRaycaster {
public:
    struct Hit {
        std::shared_ptr<GameObject> object;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float distance = 0;
        Vector3 worldPosition{};
    };
    std::function<std::vector<Hit>(Vector2 screen)> query;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
};

}  // namespace Engine::UI
