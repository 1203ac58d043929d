#include "engine/ui/ui_draw_submitter.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/space.h"

namespace Engine::UI {

namespace {

// The draw-list masks of the UI masks met so far in one frame.
class MaskTable {
public:
    explicit MaskTable(DrawList& list) : _list(list) {}

    int IndexOf(Mask* mask, const Canvas& canvas, bool screenSpace) {
        if (!mask) return -1;
        for (const auto& [m, index] : _made) {
            if (m == mask) return index;
        }
        const int parent = IndexOf(Mask::MaskFor(mask->GetGameObject()), canvas, screenSpace);
        // Sampled alpha above a small cut-off counts as inside.
        const int index = _list.AddMask(parent, 0.01f);
        _made.emplace_back(mask, index);
        if (auto g = mask->GetComponent<Graphic>()) {
            const VertexHelper& mesh = g->Mesh();
            std::vector<DrawVertex> vertices;
            const Transform& t = g->GetTransform();
            for (const UIVertex& v : mesh.Vertices()) {
                const Vector3 w = TransformPoint(t, v.position);
                vertices.push_back(
                    {screenSpace ? Vector2{w.x, w.y} : canvas.WorldToScreen(w), {v.uv0.x, v.uv0.y}, v.color});
            }
            _list.AddMaskShape(index, g->MainTexture(), vertices, mesh.Indices());
        }
        return index;
    }

private:
    DrawList& _list;
    std::vector<std::pair<Mask*, int>> _made;
};

// How a canvas shows world points, as a camera view: overlay canvases map
// them to screen pixels as they are; camera and world canvases through their
// camera (a view is an axis-aligned scale and offset, read off two points).
CameraView CanvasView(const UIDrawItem& ui, const DrawList& list) {
    CameraView view;
    view.pixelWidth = static_cast<float>(list.ScreenWidth());
    view.pixelHeight = static_cast<float>(list.ScreenHeight());
    if (ui.screenSpace) {
        view.center = {view.pixelWidth / 2, view.pixelHeight / 2};
        return view;
    }
    const Vector2 o = ui.canvas->WorldToScreen({0, 0, 0});
    const Vector2 one = ui.canvas->WorldToScreen({1, 1, 0});
    view.unitsToPixelsX = one.x - o.x;
    view.unitsToPixelsY = one.y - o.y;
    if (view.unitsToPixelsX == 0 || view.unitsToPixelsY == 0) return view;
    view.center = {(view.pixelWidth / 2 - o.x) / view.unitsToPixelsX,
                   (view.pixelHeight / 2 - o.y) / view.unitsToPixelsY};
    return view;
}

// A world renderer inside a canvas: its own items, moved into the canvas's
// place in the draw order, with the canvas's clip, mask and group alpha.
void SubmitRenderer(const UIDrawItem& ui, const DrawItem& base, DrawList& list) {
    DrawList own;
    own.Clear(list.ScreenWidth(), list.ScreenHeight());
    ui.renderer->Submit(CanvasView(ui, list), own);
    std::vector<DrawVertex> vertices;
    for (const DrawItem& drawn : own.Items()) {
        DrawItem item = base;
        item.texture = drawn.texture;
        item.name = drawn.name;
        vertices.assign(own.VerticesOf(drawn).begin(), own.VerticesOf(drawn).end());
        if (ui.tint.a < 1) {
            for (auto& v : vertices) v.color.a = static_cast<std::uint8_t>(static_cast<float>(v.color.a) * ui.tint.a);
        }
        list.Add(std::move(item), vertices, own.IndicesOf(drawn));
    }
}

}  // namespace

void SubmitCanvases(DrawList& list) {
    std::vector<DrawVertex> vertices;
    MaskTable masks(list);
    for (const UIDrawItem* kept : Canvas::CollectAllKeptDrawItems()) {
        const UIDrawItem& ui = *kept;
        DrawItem item;
        item.key = {ui.screenSpace ? DrawStage::Overlay : 0, ui.sortingLayer, ui.sortingOrder};
        item.texture = ui.texture;
        const GameObject& object = ui.renderer ? ui.renderer->GetGameObject() : ui.graphic->GetGameObject();
        item.name = object.Name();
        item.objectId = object.GetInstanceID();
        auto toScreen = [&](Vector3 p) { return ui.screenSpace ? Vector2{p.x, p.y} : ui.canvas->WorldToScreen(p); };
        item.mask = masks.IndexOf(ui.mask, *ui.canvas, ui.screenSpace);
        if (ui.clipped) {
            const Vector2 a = toScreen({ui.clip.x, ui.clip.y, 0});
            const Vector2 b = toScreen({ui.clip.XMax(), ui.clip.YMax(), 0});
            item.clip = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        if (ui.renderer) {
            SubmitRenderer(ui, item, list);
            continue;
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
