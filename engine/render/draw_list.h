#pragma once
// DrawList: everything one frame draws, as textured triangle meshes with a
// sort key, built fresh every frame and then rasterised (into the window or
// a memory surface). Tests read it to check what is drawn and in which order.
//
// Coordinates: vertex positions are screen pixels with the origin at the
// bottom-left and y up (the screen space of pointer positions and overlay
// canvases). Texture coordinates are 0..1 with v = 0 at the texture's top row.
//
// Order: Sort() orders items by (stage, layer, order) and keeps the order of
// submission among equal keys. Submitters therefore add items in hierarchy
// (sibling) order: the world's renderers in scene order per camera, UI
// canvases in their own tree order.
//   stage — the pass: each camera's depth, so cameras draw in depth order,
//           and DrawStage::Overlay for screen-space overlay canvases, which
//           draw above every camera;
//   layer — the sorting layer's value (SortingLayers::ValueOf);
//   order — the order in the layer.
//
// Clipping and masks: an item may carry a clip rectangle (screen pixels) and
// a mask. A mask is a set of mesh shapes; an item drawn through it is
// multiplied by the shapes' coverage (their sampled alpha, or 0/1 when the
// mask has an alpha cut-off), and by the coverage of the mask's parent mask.

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace Engine {

struct DrawVertex {
    Vector2 position;  // screen pixels, y up
    Vector2 uv;        // 0..1, v from the texture's top
    Color32 color{255, 255, 255, 255};
};

namespace DrawStage {
// Overlay canvases draw after every camera.
inline constexpr int Overlay = 1 << 24;
}  // namespace DrawStage

struct SortKey {
    int stage = 0;
    int layer = 0;
    int order = 0;
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

enum class DrawSpace { World, Screen };

struct DrawItem {
    // ---- set by the submitter ----
    SortKey key;
    // Null draws the vertex colours alone (a white texture).
    std::shared_ptr<const Texture> texture;
    // Screen-pixel clip rectangle, or none.
    std::optional<Rect> clip;
    // Index into DrawList::Masks(), or -1.
    int mask = -1;
    // What the item shows, for tests and debugging (sprite name, glyph run).
    std::string name;
    // The instance id of the submitting component's object, or 0.
    std::int32_t objectId = 0;
    DrawSpace space = DrawSpace::Screen;
    // For world items: the drawn rectangle in world units.
    Rect worldBounds;

    // ---- filled by DrawList::Add ----
    std::uint32_t sequence = 0;     // submission order
    std::uint32_t firstVertex = 0;  // into Vertices()
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;  // into Indices(); indices are relative to firstVertex
    std::uint32_t indexCount = 0;
    Rect bounds;  // screen-pixel bounds of the vertices
};

struct DrawMask {
    int parent = -1;
    // 0 keeps the soft sampled alpha; above 0, coverage is 1 where the alpha
    // exceeds it and 0 elsewhere.
    float alphaCutoff = 0;
    struct Shape {
        std::shared_ptr<const Texture> texture;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<Shape> shapes;
    Rect bounds;  // union of the shapes' screen bounds
};

class DrawList {
public:
    // Empties the list for a new frame of the given screen size (pixels).
    void Clear(int screenWidth, int screenHeight);
    [[nodiscard]] int ScreenWidth() const { return _width; }
    [[nodiscard]] int ScreenHeight() const { return _height; }

    // Adds a triangle mesh: `indices` index into `vertices` (three a
    // triangle). Returns the stored item. Throws std::invalid_argument for an
    // index outside `vertices` or a count that is not a multiple of three.
    DrawItem& Add(DrawItem item, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    // Adds an axis-aligned quad over `rect` (screen pixels) showing `uv`
    // (uv.y is the top edge's v) tinted by `color`.
    DrawItem& AddQuad(DrawItem item, Rect rect, Rect uv, Color32 color);
    // Adds several such quads as one item (a 9-slice, a glyph run).
    struct Quad {
        Rect rect;
        Rect uv;
        Color32 color;
    };
    DrawItem& AddQuads(DrawItem item, std::span<const Quad> quads);

    // Starts a mask (under `parent`, or -1) and returns its index.
    int AddMask(int parent = -1, float alphaCutoff = 0);
    // Adds a shape to mask `mask`. Throws std::out_of_range for a bad index.
    void AddMaskShape(int mask, std::shared_ptr<const Texture> texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    void AddMaskQuad(int mask, std::shared_ptr<const Texture> texture, Rect rect, Rect uv);

    // Sorts by (stage, layer, order, sequence).
    void Sort();

    [[nodiscard]] std::span<const DrawItem> Items() const { return _items; }
    [[nodiscard]] std::span<DrawItem> MutableItems() { return _items; }
    [[nodiscard]] std::span<const DrawMask> Masks() const { return _masks; }
    [[nodiscard]] std::span<const DrawVertex> Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return _indices; }
    // The vertices and indices of one item or mask shape.
    [[nodiscard]] std::span<const DrawVertex> VerticesOf(const DrawItem& item) const;
    [[nodiscard]] std::span<const std::uint32_t> IndicesOf(const DrawItem& item) const;
    [[nodiscard]] std::span<const DrawVertex> VerticesOf(const DrawMask::Shape& shape) const;
    [[nodiscard]] std::span<const std::uint32_t> IndicesOf(const DrawMask::Shape& shape) const;

    // The items drawn on top at screen point `p` (pixels, y up), topmost
    // first: those whose bounds contain it and whose clip does not exclude it.
    [[nodiscard]] std::vector<const DrawItem*> ItemsAt(Vector2 p) const;

private:
    Rect Append(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                std::uint32_t& firstVertex, std::uint32_t& firstIndex);
    int _width = 0;
    int _height = 0;
    std::vector<DrawItem> _items;
    std::vector<DrawMask> _masks;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
