#include "engine/ui/ui_draw_submitter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/space.h"
#include "engine/ui/text.h"

namespace Engine::UI {

namespace {

// The screen-space shape of mask `mask`'s graphic as `canvas` shows it (nothing without a graphic).
struct MaskShape {
    std::shared_ptr<const Texture> texture;
    std::vector<DrawVertex> vertices;
    std::span<const std::uint32_t> indices;
};

bool ShapeOf(const Mask& mask, const Canvas& canvas, bool screenSpace, MaskShape& out) {
    out.vertices.clear();
    auto g = mask.GetComponent<Graphic>();
    if (!g) return false;
    const VertexHelper& mesh = g->Mesh();
    const Transform& t = g->GetTransform();
    for (const UIVertex& v : mesh.Vertices()) {
        const Vector3 w = TransformPoint(t, v.position);
        out.vertices.push_back(
            {screenSpace ? Vector2{w.x, w.y} : canvas.WorldToScreen(w), {v.uv0.x, v.uv0.y}, v.color});
    }
    out.texture = g->MainTexture();
    out.indices = mesh.Indices();
    return true;
}

// The draw-list masks of the UI masks met so far in one list.
class MaskTable {
public:
    MaskTable(DrawList& list, std::vector<Mask*>& made) : _list(list), _made(made) {}

    int IndexOf(Mask* mask, const Canvas& canvas, bool screenSpace) {
        if (!mask) return -1;
        if (const auto at = std::find(_made.begin(), _made.end(), mask); at != _made.end())
            return static_cast<int>(at - _made.begin());
        const int parent = IndexOf(Mask::MaskFor(mask->GetGameObject()), canvas, screenSpace);
        // Sampled alpha above a small cut-off counts as inside.
        const int index = _list.AddMask(parent, 0.01f);
        _made.push_back(mask);
        if (ShapeOf(*mask, canvas, screenSpace, _shape))
            _list.AddMaskShape(index, _shape.texture, _shape.vertices, _shape.indices);
        return index;
    }

private:
    DrawList& _list;
    std::vector<Mask*>& _made;  // by their index in the list
    MaskShape _shape;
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

// One drawing canvas's part of the frame, kept between frames: the draw-list items made from its UI
// items, in a list of its own (its masks numbered there from 0), and what they were made from.
struct CanvasPart {
    const Canvas* canvas = nullptr;
    std::vector<const UIDrawItem*> from;
    std::vector<std::uint32_t> itemsEnd;  // per UI item, where its draw items end in `list`
    std::vector<std::string> names;       // per UI item, its object's name
    std::vector<Mask*> masks;             // by their index in `list`
    std::array<Vector2, 4> view{};        // where the canvas's world origin and axes show (not overlays)
    int width = 0, height = 0;
    int sortingLayer = 0, sortingOrder = 0;
    DrawList list;
};

std::array<Vector2, 4> ViewOf(const Canvas& canvas, bool screenSpace) {
    if (screenSpace) return {};
    return {canvas.WorldToScreen({0, 0, 0}), canvas.WorldToScreen({1, 0, 0}), canvas.WorldToScreen({0, 1, 0}),
            canvas.WorldToScreen({0, 0, 1})};
}

Vector2 ToScreen(const UIDrawItem& ui, Vector3 p) {
    return ui.screenSpace ? Vector2{p.x, p.y} : ui.canvas->WorldToScreen(p);
}

// Whether `part`, made from `from` in an earlier frame, draws what they would draw now: no item made
// anew, none a world renderer's (they draw anew each frame), texts drawing their kept quads, the same
// names, masks' shapes, view and screen.
bool StillCurrent(const CanvasPart& part, std::span<const UIDrawItem* const> from, const DrawList& list) {
    if (part.width != list.ScreenWidth() || part.height != list.ScreenHeight()) return false;
    if (!std::equal(from.begin(), from.end(), part.from.begin(), part.from.end())) return false;
    if (from.empty()) return true;
    // A canvas's items share its sort keys and space.
    const UIDrawItem& first = *from.front();
    if (first.sortingLayer != part.sortingLayer || first.sortingOrder != part.sortingOrder ||
        part.view != ViewOf(*part.canvas, first.screenSpace))
        return false;
    for (std::size_t k = 0; k < from.size(); ++k) {
        const UIDrawItem& ui = *from[k];
        if (ui.renderer) return false;
        if (ui.graphic->GetGameObject().Name() != part.names[k]) return false;
        if (!ui.graphic->HasCustomDrawing()) continue;
        Text* text = ComponentCast<Text>(ui.graphic);
        if (!text || !SubmitsKeptQuads(*text, ToScreen(ui, ui.topLeft), ui.tint.ToColor32())) return false;
    }
    MaskShape shape;
    for (std::size_t m = 0; m < part.masks.size(); ++m) {
        const DrawMask& drawn = part.list.Masks()[m];
        if (!ShapeOf(*part.masks[m], *part.canvas, first.screenSpace, shape)) {
            if (!drawn.shapes.empty()) return false;
            continue;
        }
        if (drawn.shapes.size() != 1) return false;
        const auto vertices = part.list.VerticesOf(drawn.shapes[0]);
        const auto indices = part.list.IndicesOf(drawn.shapes[0]);
        if (drawn.shapes[0].texture != shape.texture ||
            !std::equal(indices.begin(), indices.end(), shape.indices.begin(), shape.indices.end()) ||
            vertices.size() != shape.vertices.size() ||
            std::memcmp(vertices.data(), shape.vertices.data(), vertices.size_bytes()) != 0)
            return false;
    }
    return true;
}

long g_partsMade = 0;

// Makes `part` again from `from`.
void Rebuild(CanvasPart& part, std::span<const UIDrawItem* const> from, const DrawList& frame) {
    DrawList& list = part.list;
    list.Clear(frame.ScreenWidth(), frame.ScreenHeight());
    part.width = frame.ScreenWidth();
    part.height = frame.ScreenHeight();
    part.from.assign(from.begin(), from.end());
    part.itemsEnd.clear();
    part.names.clear();
    part.masks.clear();
    part.view = from.empty() ? std::array<Vector2, 4>{} : ViewOf(*part.canvas, from.front()->screenSpace);
    part.sortingLayer = from.empty() ? 0 : from.front()->sortingLayer;
    part.sortingOrder = from.empty() ? 0 : from.front()->sortingOrder;
    ++g_partsMade;
    MaskTable masks(list, part.masks);
    std::vector<DrawVertex> vertices;
    for (const UIDrawItem* kept : from) {
        const UIDrawItem& ui = *kept;
        DrawItem item;
        item.key = {ui.screenSpace ? DrawStage::Overlay : 0, ui.sortingLayer, ui.sortingOrder};
        item.texture = ui.texture;
        const GameObject& object = ui.renderer ? ui.renderer->GetGameObject() : ui.graphic->GetGameObject();
        item.name = object.Name();
        item.objectId = object.GetInstanceID();
        part.names.push_back(object.Name());
        auto toScreen = [&](Vector3 p) { return ToScreen(ui, p); };
        item.mask = masks.IndexOf(ui.mask, *ui.canvas, ui.screenSpace);
        if (ui.clipped) {
            const Vector2 a = toScreen({ui.clip.x, ui.clip.y, 0});
            const Vector2 b = toScreen({ui.clip.XMax(), ui.clip.YMax(), 0});
            item.clip = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        if (ui.renderer) {
            SubmitRenderer(ui, item, list);
        } else if (ui.graphic->HasCustomDrawing()) {
            ui.graphic->Submit(list, item, toScreen(ui.topLeft), ui.tint.ToColor32());
        } else {
            vertices.clear();
            for (const UIVertex& v : ui.vertices)
                vertices.push_back({toScreen(v.position), {v.uv0.x, v.uv0.y}, v.color});
            list.Add(std::move(item), vertices, ui.indices);
        }
        part.itemsEnd.push_back(static_cast<std::uint32_t>(list.Items().size()));
    }
}

// The canvases' parts of the last frame, in the order they were drawn.
// Never destroyed: at exit its textures may outlive what they would tell of their end.
std::vector<CanvasPart>& KeptParts() {
    static auto* parts = new std::vector<CanvasPart>;
    return *parts;
}

}  // namespace

void SubmitCanvases(DrawList& list) {
    std::vector<const UIDrawItem*> items;
    std::vector<KeptPart> collected;
    CollectKeptDrawItemsByCanvas(items, collected);

    // Each canvas's part: the one it had, when still current, else made again.
    std::vector<CanvasPart>& kept = KeptParts();
    std::vector<CanvasPart> parts(collected.size());
    std::size_t begin = 0;
    for (std::size_t p = 0; p < collected.size(); ++p) {
        const std::span<const UIDrawItem* const> from(items.data() + begin, collected[p].end - begin);
        begin = collected[p].end;
        CanvasPart& part = parts[p];
        // Canvases mostly come in the same order as last frame.
        const auto was = p < kept.size() && kept[p].canvas == collected[p].canvas
                             ? kept.begin() + static_cast<std::ptrdiff_t>(p)
                             : std::find_if(kept.begin(), kept.end(),
                                            [&](const CanvasPart& k) { return k.canvas == collected[p].canvas; });
        if (was != kept.end()) part = std::move(*was);
        part.canvas = collected[p].canvas;
        if (collected[p].made || was == kept.end() || !StillCurrent(part, from, list)) Rebuild(part, from, list);
    }
    kept = std::move(parts);

    // Each part's masks, numbered on from those of the parts before it.
    std::vector<int> firstMasks;
    firstMasks.reserve(kept.size());
    for (const CanvasPart& part : kept) {
        firstMasks.push_back(static_cast<int>(list.Masks().size()));
        for (const DrawMask& mask : part.list.Masks()) {
            const int index = list.AddMask(mask.parent < 0 ? -1 : mask.parent + firstMasks.back(), mask.alphaCutoff);
            for (const DrawMask::Shape& shape : mask.shapes)
                list.AddMaskShape(index, shape.texture, part.list.VerticesOf(shape), part.list.IndicesOf(shape));
        }
    }
    auto addItemsOf = [&](std::size_t p, std::uint32_t first, std::uint32_t end) {
        const DrawList& part = kept[p].list;
        const auto drawn = part.Items();
        for (std::uint32_t i = first; i < end; ++i) {
            DrawItem item = drawn[i];
            if (item.mask >= 0) item.mask += firstMasks[p];
            list.Add(std::move(item), part.VerticesOf(drawn[i]), part.IndicesOf(drawn[i]));
        }
    };
    auto before = [](const UIDrawItem* a, const UIDrawItem* b) { return DrawnBefore(*a, *b); };
    if (std::is_sorted(items.begin(), items.end(), before)) {
        for (std::size_t p = 0; p < kept.size(); ++p)
            addItemsOf(p, 0, static_cast<std::uint32_t>(kept[p].list.Items().size()));
        return;
    }
    // Canvases drawn at the same layer and order interleave by depth: merged item by item, ties in the
    // order collected.
    struct Placed {
        const UIDrawItem* ui;
        std::uint32_t part, first, end;
    };
    std::vector<Placed> order;
    order.reserve(items.size());
    for (std::uint32_t p = 0; p < kept.size(); ++p) {
        std::uint32_t first = 0;
        for (std::size_t k = 0; k < kept[p].from.size(); ++k) {
            order.push_back({kept[p].from[k], p, first, kept[p].itemsEnd[k]});
            first = kept[p].itemsEnd[k];
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed& a, const Placed& b) { return DrawnBefore(*a.ui, *b.ui); });
    for (const Placed& placed : order) addItemsOf(placed.part, placed.first, placed.end);
}

long CanvasPartsMade() {
    return g_partsMade;
}

CallbackList<DrawList&>::Token AttachCanvases(FrameRenderer& renderer) {
    return renderer.Sources.Add([](DrawList& list) { SubmitCanvases(list); });
}

}  // namespace Engine::UI
