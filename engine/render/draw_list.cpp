/*
 * Collects a frame's meshes into one shared vertex array and one shared index array, with items
 * and mask shapes holding only offsets and counts into them. Quads are turned into triangles
 * first, and both items and shapes then go through Append, which checks the mesh, stores it and
 * measures its bounds. Sort reorders the items alone, so the offsets and mask indices they carry
 * stay valid. ItemsAt walks the items backwards and gives topmost-first results only once Sort has
 * run.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace Engine {

void DrawList::Clear(int screenWidth, int screenHeight) {
    _width = screenWidth;
    _height = screenHeight;
    _items.clear();
    _masks.clear();
    _vertices.clear();
    _indices.clear();
}

Rect DrawList::Append(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                      std::uint32_t& firstVertex, std::uint32_t& firstIndex) {
    // Both checks come before anything is stored, so a refused mesh leaves the shared arrays as
    // they were.
    if (indices.size() % 3 != 0) throw std::invalid_argument("draw meshes need three indices a triangle");
    for (std::uint32_t index : indices)
        if (index >= vertices.size()) throw std::invalid_argument("draw mesh index outside its vertices");
    // Indices are stored unshifted, relative to this offset: a second quad gets firstVertex 4 and
    // firstIndex 6, but its indices still run from 0 to 3.
    firstVertex = static_cast<std::uint32_t>(_vertices.size());
    firstIndex = static_cast<std::uint32_t>(_indices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    if (vertices.empty()) return {};
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    // lowest() is the most negative float; min() is the smallest positive one and would give wrong
    // bounds to a mesh lying wholly at negative coordinates.
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const DrawVertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

DrawItem& DrawList::Add(DrawItem item, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    item.bounds = Append(vertices, indices, item.firstVertex, item.firstIndex);
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());
    item.sequence = static_cast<std::uint32_t>(_items.size());
    _items.push_back(std::move(item));
    // The reference holds only until the next item is added, which may reallocate the array, or
    // until Sort or Clear.
    return _items.back();
}

namespace {
// Two triangles sharing the diagonal from corner 0 to corner 2, both counter-clockwise with y up.
constexpr std::uint32_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Corners bottom-left, bottom-right, top-right, top-left; uv.y is the top v.
void QuadVertices(Rect rect, Rect uv, Color32 color, DrawVertex* out) {
    // v grows down the texture while y grows up the screen, so the bottom corners take the larger
    // v.
    out[0] = {{rect.x, rect.y}, {uv.x, uv.y + uv.height}, color};
    out[1] = {{rect.XMax(), rect.y}, {uv.x + uv.width, uv.y + uv.height}, color};
    out[2] = {{rect.XMax(), rect.YMax()}, {uv.x + uv.width, uv.y}, color};
    out[3] = {{rect.x, rect.YMax()}, {uv.x, uv.y}, color};
}
}  // namespace

DrawItem& DrawList::AddQuad(DrawItem item, Rect rect, Rect uv, Color32 color) {
    DrawVertex v[4];
    QuadVertices(rect, uv, color, v);
    return Add(std::move(item), v, QuadIndices);
}

DrawItem& DrawList::AddQuads(DrawItem item, std::span<const Quad> quads) {
    std::vector<DrawVertex> vertices(quads.size() * 4);
    std::vector<std::uint32_t> indices;
    indices.reserve(quads.size() * 6);
    for (std::size_t q = 0; q < quads.size(); ++q) {
        QuadVertices(quads[q].rect, quads[q].uv, quads[q].color, &vertices[q * 4]);
        // Shifted by four vertices a quad, so the second one gets 4, 5, 6, 4, 6, 7.
        for (std::uint32_t i : QuadIndices) indices.push_back(static_cast<std::uint32_t>(q * 4) + i);
    }
    return Add(std::move(item), vertices, indices);
}

int DrawList::AddMask(int parent, float alphaCutoff) {
    // A parent must exist before its child and so has the lower index, which keeps parent chains
    // from forming a loop.
    if (parent >= static_cast<int>(_masks.size())) throw std::out_of_range("no such parent mask");
    DrawMask mask;
    mask.parent = parent;
    mask.alphaCutoff = alphaCutoff;
    _masks.push_back(std::move(mask));
    return static_cast<int>(_masks.size()) - 1;
}

void DrawList::AddMaskShape(int mask, std::shared_ptr<const Texture> texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // Tested before Append, so a bad mask index leaves no stray vertices behind.
    if (mask < 0 || mask >= static_cast<int>(_masks.size())) throw std::out_of_range("no such mask");
    DrawMask::Shape shape;
    shape.texture = std::move(texture);
    const Rect b = Append(vertices, indices, shape.firstVertex, shape.firstIndex);
    shape.vertexCount = static_cast<std::uint32_t>(vertices.size());
    shape.indexCount = static_cast<std::uint32_t>(indices.size());
    DrawMask& m = _masks[static_cast<std::size_t>(mask)];
    if (m.shapes.empty()) {
        m.bounds = b;
    } else {
        const float x0 = std::min(m.bounds.x, b.x), y0 = std::min(m.bounds.y, b.y);
        const float x1 = std::max(m.bounds.XMax(), b.XMax()), y1 = std::max(m.bounds.YMax(), b.YMax());
        // Shapes covering x 10 to 20 and x 15 to 40 give x = 10 and width 30.
        m.bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    m.shapes.push_back(std::move(shape));
}

void DrawList::AddMaskQuad(int mask, std::shared_ptr<const Texture> texture, Rect rect, Rect uv) {
    DrawVertex v[4];
    QuadVertices(rect, uv, {255, 255, 255, 255}, v);
    AddMaskShape(mask, std::move(texture), v, QuadIndices);
}

void DrawList::Sort() {
    auto before = [](const DrawItem& a, const DrawItem& b) {
        if (a.key != b.key) return a.key < b.key;
        // Sequence numbers differ between items, so no two compare equal and std::sort, which
        // isn't stable, still keeps submission order among equal keys.
        return a.sequence < b.sequence;
    };
    if (std::is_sorted(_items.begin(), _items.end(), before)) return;
    // The places are sorted and each item then moved once: an item is large,
    // and sorting the items themselves moves each of them many times.
    thread_local std::vector<std::uint32_t> order;
    // Both buffers keep their capacity between calls, so later sorts on the same thread seldom
    // allocate.
    thread_local std::vector<DrawItem> sorted;
    order.resize(_items.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return before(_items[a], _items[b]); });
    sorted.clear();
    sorted.reserve(_items.size());
    // Moving starts only after the sort is finished, because the comparison reads the items
    // through their places.
    for (std::uint32_t i : order) sorted.push_back(std::move(_items[i]));
    _items.swap(sorted);
    sorted.clear();  // what is left there was moved from: it holds no texture
}

std::span<const DrawVertex> DrawList::VerticesOf(const DrawItem& item) const {
    // The span points into the shared array, so adding another mesh can invalidate it.
    return std::span(_vertices).subspan(item.firstVertex, item.vertexCount);
}
std::span<const std::uint32_t> DrawList::IndicesOf(const DrawItem& item) const {
    return std::span(_indices).subspan(item.firstIndex, item.indexCount);
}
std::span<const DrawVertex> DrawList::VerticesOf(const DrawMask::Shape& shape) const {
    return std::span(_vertices).subspan(shape.firstVertex, shape.vertexCount);
}
std::span<const std::uint32_t> DrawList::IndicesOf(const DrawMask::Shape& shape) const {
    return std::span(_indices).subspan(shape.firstIndex, shape.indexCount);
}

std::vector<const DrawItem*> DrawList::ItemsAt(Vector2 p) const {
    std::vector<const DrawItem*> hits;
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const Rect& b = it->bounds;
        // Edges count as inside: where two items meet at x = 100, a point there hits both. Masks
        // are not consulted, so a masked-out spot still counts as a hit.
        if (p.x < b.x || p.x > b.XMax() || p.y < b.y || p.y > b.YMax()) continue;
        if (it->clip && !it->clip->Contains(p)) continue;
        // Points into the list's own storage, so the result must be used before items are added,
        // sorted or cleared.
        hits.push_back(&*it);
    }
    return hits;
}

}  // namespace Engine
