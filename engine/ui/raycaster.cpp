/*
 * Enabled ray casters register themselves in a shared list, and All() hands out the live ones.
 * Their Raycast methods append hits that carry the sort keys RaycastBefore compares, so hits from
 * canvases and from the 2D scene can be merged into one front-to-back order.
 */
#include "engine/ui/raycaster.h"

#include "engine/core/game_object.h"
#include "engine/render/physics_2d.h"
#include "engine/render/renderer_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {
namespace {

std::vector<Handle<BaseRaycaster>>& Registry() {
    static std::vector<Handle<BaseRaycaster>> all;
    return all;
}

}  // namespace

// True when a lies in front of b. Higher sorting layers and orders win, but the smaller distance
// does. index is the last key and settles ties; the ray casters here do not fill it in.
bool RaycastBefore(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// The result is a separate list of owning pointers, so a ray caster may be disabled, and thus
// leave the registry, while a caller iterates.
std::vector<std::shared_ptr<BaseRaycaster>> BaseRaycaster::All() {
    auto& reg = Registry();
    std::erase_if(reg, [](const auto& h) { return !h.IsAlive(); });
    std::vector<std::shared_ptr<BaseRaycaster>> out;
    for (const auto& h : reg) {
        if (auto r = h.Get(); r && r->IsActiveAndEnabled()) out.push_back(r);
    }
    return out;
}

void BaseRaycaster::OnEnable() {
    Registry().emplace_back(*this);
}

void BaseRaycaster::OnDisable() {
    // Also sweeps out handles whose object is gone.
    std::erase_if(Registry(), [this](const auto& h) {
        auto r = h.Get();
        return !r || r.get() == this;
    });
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    // The sorting canvas may list graphics that belong to other canvases too, which is why the
    // owner is checked below before a hit is added.
    const Canvas& sorting = canvas->SortingCanvas();
    const bool overlay = canvas->RootCanvas().renderMode == RenderMode::ScreenSpaceOverlay;
    for (const auto& g : sorting.OrderedGraphics()) {
        // Whose canvas a graphic is in is a walk up the tree: asked only of the graphics hit.
        if (!g->raycastTarget || !g->Raycast(eventData.position, *canvas)) continue;
        if (g->GetCanvas() != canvas.get()) continue;
        RaycastResult r;
        // A weak reference, so a stored result does not keep the object alive.
        r.gameObject = g->GetGameObject().Weak();
        r.module = this;
        r.overlay = overlay;
        r.sortingLayer = sorting.SortingLayerValue();
        r.sortingOrder = sorting.sortingOrder;
        r.depth = g->Depth();
        r.screenPosition = eventData.position;
        r.worldPosition = canvas->ScreenToWorld(eventData.position);
        results.push_back(r);
    }
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto camera = eventCamera ? eventCamera : Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    // Just x and y go into the query; the z of a hit is taken from the object itself.
    const Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    for (const auto& collider : Physics2D::OverlapPointAll({world.x, world.y}, layerMask)) {
        GameObject& object = collider->GetGameObject();
        RaycastResult r;
        r.gameObject = object.Weak();
        r.module = this;
        r.overlay = false;
        // Without a renderer the layer and order keep the defaults of RaycastResult.
        if (auto renderer = object.GetComponent<Renderer2D>()) {
            r.sortingLayer = renderer->SortingLayerValue();
            r.sortingOrder = renderer->SortingOrder();
        }
        r.screenPosition = eventData.position;
        r.worldPosition = {world.x, world.y, object.GetTransform().Position().z};
        // Signed difference along z: with the camera at -10, an object at 0 gets 10 and one at -2
        // gets 8, so the second is in front when layer and order tie.
        r.distance = object.GetTransform().Position().z - camera->GetTransform().Position().z;
        results.push_back(r);
    }
}

Vector3 CameraCanvasAdapter::ScreenToWorldPoint(Vector2 screen, float depth) const {
    return _camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

Vector2 CameraCanvasAdapter::WorldToScreenPoint(Vector3 world) const {
    const Vector3 s = _camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace Engine::UI
