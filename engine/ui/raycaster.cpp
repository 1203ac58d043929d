#include "engine/ui/raycaster.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {
namespace {

std::vector<Handle<BaseRaycaster>>& Registry() {
    static std::vector<Handle<BaseRaycaster>> all;
    return all;
}

}  // namespace

bool RaycastBefore(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

std::vector<std::shared_ptr<BaseRaycaster>> BaseRaycaster::All() {
    auto& reg = Registry();
    std::erase_if(reg, [](const auto& h) { return !h.IsAlive(); });
    std::vector<std::shared_ptr<BaseRaycaster>> out;
    for (const auto& h : reg) {
        if (auto r = h.Get(); r && r->IsActiveAndEnabled()) out.push_back(r);
    }
    return out;
}

void BaseRaycaster::OnEnable() { Registry().emplace_back(*this); }

void BaseRaycaster::OnDisable() {
    std::erase_if(Registry(), [this](const auto& h) {
        auto r = h.Get();
        return !r || r.get() == this;
    });
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    const Canvas& sorting = canvas->SortingCanvas();
    const bool overlay = canvas->RootCanvas().renderMode == RenderMode::ScreenSpaceOverlay;
    for (const auto& g : sorting.OrderedGraphics()) {
        if (!g->raycastTarget || g->GetCanvas() != canvas.get()) continue;
        if (!g->Raycast(eventData.position, *canvas)) continue;
        RaycastResult r;
        r.gameObject = g->GetGameObject().Weak();
        r.module = this;
        r.overlay = overlay;
        r.sortingLayer = sorting.sortingLayer;
        r.sortingOrder = sorting.sortingOrder;
        r.depth = g->Depth();
        r.screenPosition = eventData.position;
        r.worldPosition = canvas->ScreenToWorld(eventData.position);
        results.push_back(r);
    }
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!query) return;
    for (const auto& hit : query(eventData.position)) {
        if (!hit.object) continue;
        RaycastResult r;
        r.gameObject = hit.object->Weak();
        r.module = this;
        r.overlay = false;
        r.sortingLayer = hit.sortingLayer;
        r.sortingOrder = hit.sortingOrder;
        r.distance = hit.distance;
        r.screenPosition = eventData.position;
        r.worldPosition = hit.worldPosition;
        results.push_back(r);
    }
}

}  // namespace Engine::UI
