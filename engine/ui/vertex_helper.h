/*
 * Collects a mesh as two growing lists, vertices and triangle indices, where an index is a
 * position in the whole vertex list. The quad and stream helpers append vertices and then index
 * them from the count before the append, so they can follow whatever is already there. A modifier
 * receives the same object and may change vertices in place or clear and refill it.
 */
#pragma once
// The mesh a graphic builds: UI vertices and triangles, in the graphic's
// local space. Mesh modifiers on the same object edit it after the graphic
// has filled it, in component order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/vector.h"
#include "engine/ui/color.h"

namespace Engine::UI {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

struct UIVertex {
    Vector3 position{};
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{}, uv1{}, uv2{}, uv3{};
};

class VertexHelper {
public:
    // Both lists go together, as indices left behind would point at vertices that no longer exist.
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    [[nodiscard]] std::size_t CurrentVertCount() const { return _vertices.size(); }
    [[nodiscard]] std::size_t CurrentIndexCount() const { return _indices.size(); }
    void AddVert(const UIVertex& v) { _vertices.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = {uv.x, uv.y, 0, 0};
        _vertices.push_back(v);
    }
    // The indices are not checked against the vertex count; the caller must keep them in range.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Four corners in order (bottom-left, top-left, top-right, bottom-right).
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        const auto start = static_cast<std::uint32_t>(_vertices.size());
        for (const auto& v : quad) _vertices.push_back(v);
        // The two triangles share the bottom-left to top-right diagonal: with 8 vertices already
        // present they are 8, 9, 10 and 10, 11, 8.
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // Every three vertices make a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        // One or two leftover vertices are dropped, so 7 give two triangles. Writing i + 2 on the
        // left avoids the unsigned wrap of size() - 2 on a short stream.
        for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
            const auto start = static_cast<std::uint32_t>(_vertices.size());
            _vertices.insert(_vertices.end(), stream.begin() + static_cast<std::ptrdiff_t>(i),
                             stream.begin() + static_cast<std::ptrdiff_t>(i + 3));
            AddTriangle(start, start + 1, start + 2);
        }
    }
    // Returns a copy, so an edit takes effect only through SetUIVertex. Both throw
    // std::out_of_range for a bad index.
    [[nodiscard]] UIVertex PopulateUIVertex(std::size_t i) const { return _vertices.at(i); }
    void SetUIVertex(const UIVertex& v, std::size_t i) { _vertices.at(i) = v; }
    [[nodiscard]] const std::vector<UIVertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace Engine::UI
