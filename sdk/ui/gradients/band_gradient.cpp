/*
 * Rewrites a graphic's mesh just before it is drawn. The two gradient effects read what they need,
 * clear the mesh and build it anew from the colour stops, while the four-colour effect keeps the
 * geometry and only fills spare vertex channels. Every early return comes before the clearing, so
 * an effect that is disabled or lacks usable stops leaves the incoming mesh as it was.
 */
#include "sdk/ui/gradients/band_gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quillfern::UI::Elements {

namespace {

using Engine::UI::UIVertex;
using Engine::UI::VertexHelper;

UIVertex Plain(Engine::Vector2 position, Engine::Color32 color, Engine::Vector2 uv) {
    UIVertex v;
    v.position = {position.x, position.y, 0};
    v.normal = {0, 0, 0};
    v.tangent = {0, 0, 0, 0};
    v.color = color;
    v.uv0 = {uv.x, uv.y, 0, 0};
    return v;
}

// The corners must be given in order around the quad; the two triangles share the diagonal from a
// to c and wind the same way.
void AddQuad(VertexHelper& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(c, d, a);
}

}  // namespace

void QuillBaseGradientMeshEffect::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    const auto* points = GetGradientData();
    if (!points || points->size() <= 1) return;
    const QuillGradientType type = GetGradientType();
    // Checked before Clear, so the mesh is still whole when this throws.
    if (type != QuillGradientType::HorizontalLinear && type != QuillGradientType::VerticalLinear)
        throw std::out_of_range("type");
    const Engine::Rect r = GraphicRect();
    // The texture bounds have to be collected before Clear drops the vertices. Starting from the
    // largest and smallest floats lets the first vertex replace both.
    Engine::Vector2 uvMin{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vector2 uvMax{-uvMin.x, -uvMin.y};
    for (const auto& v : mesh.Vertices()) {
        uvMin = {std::min(uvMin.x, v.uv0.x), std::min(uvMin.y, v.uv0.y)};
        uvMax = {std::max(uvMax.x, v.uv0.x), std::max(uvMax.y, v.uv0.y)};
    }
    mesh.Clear();
    const bool horizontal = type == QuillGradientType::HorizontalLinear;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const float p = std::clamp((*points)[i].Position, 0.0f, 1.0f);
        const Engine::Color32 color = (*points)[i].Color.ToColor32();
        if (horizontal) {
            // Position and texture coordinate use the same fraction. With x from -100 over a width
            // of 200 and u from 0.2 to 0.6, a stop at 0.25 lands at x = -50 and u = 0.3.
            const float x = r.x + r.width * p, u = uvMin.x + (uvMax.x - uvMin.x) * p;
            mesh.AddVert(Plain({x, r.y}, color, {u, uvMin.y}));
            mesh.AddVert(Plain({x, r.y + r.height}, color, {u, uvMax.y}));
        } else {
            const float y = r.y + r.height * p, v = uvMin.y + (uvMax.y - uvMin.y) * p;
            mesh.AddVert(Plain({r.x, y}, color, {uvMin.x, v}));
            mesh.AddVert(Plain({r.x + r.width, y}, color, {uvMax.x, v}));
        }
        // The first stop only supplies an edge; each later one closes a band with the stop before
        // it. For i = 1, b is 2 and the quad is 0, 1, 3, 2.
        if (i == 0) continue;
        const auto b = static_cast<std::uint32_t>(2 * i);
        AddQuad(mesh, b - 2, b - 1, b + 1, b);
    }
}

void QuillBaseRadialGradientMeshEffect::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    const auto* points = GetGradientData();
    const std::uint32_t n = GetPointsCount();
    if (!points || points->size() <= 1 || n <= 2) return;
    const Engine::Rect r = GraphicRect();
    const Engine::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
    const float a = r.width / 2, b = r.height / 2;
    const float step = 360.0f / static_cast<float>(n);
    constexpr float Deg2Rad = 0.017453292f;
    mesh.Clear();
    // The centre takes the first stop's colour; that stop's position is not used.
    mesh.AddVert(Plain(c, (*points)[0].Color.ToColor32(), {0, 0}));
    for (std::size_t k = 1; k < points->size(); ++k) {
        const float p = std::clamp((*points)[k].Position, 0.0f, 1.0f);
        const Engine::Color32 color = (*points)[k].Color.ToColor32();
        // Vertex 0 is the centre and each ring adds n, so with n = 72 ring 1 starts at 1 and ring
        // 2 at 73.
        const auto first = static_cast<std::uint32_t>(1 + (k - 1) * n);
        const std::uint32_t previousFirst = first - n;  // ring k - 1 (unused for ring 1)
        float phi = 0;
        for (std::uint32_t j = 0; j < n; ++j, phi += step) {
            // phi is the direction seen from the centre, theta the ellipse parameter that reaches
            // it; using phi directly would skew the directions on a rectangle that is not square.
            // With a = 100, b = 50 and phi = 45 degrees, theta is about 63.4 degrees and the outer
            // point (44.7, 44.7).
            const float theta = std::atan2(a * std::sin(phi * Deg2Rad), b * std::cos(phi * Deg2Rad));
            mesh.AddVert(Plain({c.x + p * a * std::cos(theta), c.y + p * b * std::sin(theta)}, color, {0, 0}));
            if (j == 0) continue;
            if (k == 1)
                mesh.AddTriangle(0, first + j, first + j - 1);
            else
                AddQuad(mesh, previousFirst + j, first + j, first + j - 1, previousFirst + j - 1);
        }
        // The loop joins each vertex to the one before it, so the gap between the last and the
        // first is closed here.
        const std::uint32_t last = first + n - 1;
        if (k == 1)
            mesh.AddTriangle(0, first, last);
        else
            AddQuad(mesh, previousFirst, first, last, previousFirst + n - 1);
    }
}

void UIGradientImageEffect::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    const auto& c1 = _colors[0];
    const auto& c2 = _colors[1];
    const auto& c3 = _colors[2];
    const auto& c4 = _colors[3];
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        UIVertex v = mesh.PopulateUIVertex(i);
        v.uv1 = {c1.r, c1.g, c1.b, c4.r};
        v.uv2 = {c2.r, c2.g, c2.b, c4.g};
        v.uv3 = {c3.r, c3.g, c3.b, c4.b};
        mesh.SetUIVertex(v, i);
    }
}

void UIGradientImageEffect::Set(int index, Engine::Color c) {
    const auto& old = _colors[index];
    const float dr = c.r - old.r, dg = c.g - old.g, db = c.b - old.b, da = c.a - old.a;
    // Compares squared distances, which saves the square root. The old colour stays stored on
    // return, so tiny steps add up until they reach 1e-5 together.
    if (dr * dr + dg * dg + db * db + da * da < 1e-5f * 1e-5f) return;
    _colors[index] = c;
    SetDirty();
}

}  // namespace Quillfern::UI::Elements
