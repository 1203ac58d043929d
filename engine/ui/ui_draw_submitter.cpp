#include "engine/ui/ui_draw_submitter.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

void SubmitCanvases(DrawList& list) {
    std::vector<DrawVertex> vertices;
    for (const UIDrawItem& ui : Canvas::CollectAllDrawItems()) {
        DrawItem item;
        item.key = {ui.screenSpace ? DrawStage::Overlay : 0, ui.sortingLayer, ui.sortingOrder};
        item.texture = ui.texture;
        item.name = ui.graphic->GetGameObject().Name();
        item.objectId = ui.graphic->GetGameObject().GetInstanceID();
        auto toScreen = [&](Vector3 p) {
            return ui.screenSpace ? Vector2{p.x, p.y} : ui.canvas->WorldToScreen(p);
        };
        if (ui.clipped) {
            const Vector2 a = toScreen({ui.clip.x, ui.clip.y, 0});
            const Vector2 b = toScreen({ui.clip.XMax(), ui.clip.YMax(), 0});
            item.clip = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        if (ui.graphic->HasCustomDrawing()) {
            ui.graphic->Submit(list, item, toScreen(ui.topLeft), ui.tint.ToColor32());
            continue;
        }
        vertices.clear();
        for (const UIVertex& v : ui.vertices) {
            vertices.push_back({toScreen(v.position), {v.uv0.x, v.uv0.y}, v.color});
        }
        list.Add(std::move(item), vertices, ui.indices);
    }
}

CallbackList<DrawList&>::Token AttachCanvases(FrameRenderer& renderer) {
    return renderer.Sources.Add([](DrawList& list) { SubmitCanvases(list); });
}

}  // namespace Engine::UI
