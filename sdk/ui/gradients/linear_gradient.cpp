/*
 * Recolours a graphic's mesh with a gradient. ModifyMesh copies the vertices and indices out,
 * turns the angle into a slope k and gives each stop a line y = k x + c, placed by its share of
 * the mesh's range of c. IntersectLine cuts the triangles along one such line at a time, each pass
 * starting from the indices the last one left. GetColor then colours every vertex from its own c,
 * matching stops to offsets by index.
 */
#include "sdk/ui/gradients/linear_gradient.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillfern::UI::Elements {

namespace {

using Engine::Vector3;
using Engine::UI::UIVertex;

float Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Compares x and y only, because CheckSegmentIntersection gives its hits z 0.
bool SamePoint(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < QuillLinearGradientBase::_Epsilon &&
           std::fabs(a.y - b.y) < QuillLinearGradientBase::_Epsilon;
}

// A vertex at the hit point of the edge from `start` to `end`, its uv0 taken
// along the edge.
UIVertex SplitVertex(const UIVertex& start, const UIVertex& end, Vector3 hit) {
    UIVertex v;
    v.position = {hit.x, hit.y, 0};
    v.normal = {0, 0, 0};
    v.tangent = {0, 0, 0, 0};
    v.color = {255, 255, 255, 255};
    const float length = Distance(end.position, start.position);
    // A hit 2.5 along an edge of length 10 gives t = 0.25. An edge of no length takes the start's
    // uv0 instead of dividing by zero.
    const float t = length > 0 ? Distance(hit, start.position) / length : 0;
    v.uv0 = {start.uv0.x + (end.uv0.x - start.uv0.x) * t, start.uv0.y + (end.uv0.y - start.uv0.y) * t,
             start.uv0.z + (end.uv0.z - start.uv0.z) * t, 0};
    return v;
}

using Triangle = std::array<std::uint32_t, 3>;

}  // namespace

float QuillLinearGradientBase::CalculateK(float angle) {
    const float r = std::fabs(std::fmod(angle, 90.0f));
    const bool nearOddRight = r < 0.2f || std::fabs(r - 90) < 0.2f;
    // Keeps tan away from its poles: 90 has r = 0 and becomes 90.2 (k about -286), 89.9 becomes
    // 89.7 (k about 191). At 0 and 180 r is 0 too, but the second test leaves them alone, as the
    // slope there is simply 0.
    if (nearOddRight && std::fabs(std::fmod(angle, 180.0f)) > 0.2f) {
        const float sign = angle > 0 ? 1.0f : (angle < 0 ? -1.0f : 0.0f);
        angle += r < 0.2f ? 0.2f * sign : -0.2f * sign;
    }
    return std::tan(angle * 0.017453292f);
}

Engine::Color QuillLinearGradientBase::GetColor(float offset, const std::vector<QuillGradientPoint>& points,
                                                const std::vector<float>& offsets) {
    // Stops at the first offset not below the wanted one, so offsets[i - 1] < offset <= offsets[i]
    // and the divisor below is above zero even when two stops coincide. With offsets 0, 50 and
    // 100, an offset of 75 gives i = 2 and t = 0.5.
    std::size_t i = 0;
    while (i < offsets.size() && offsets[i] < offset) ++i;
    if (i == offsets.size()) return points.back().Color;
    if (i == 0) return points.front().Color;
    const float t = (offset - offsets[i - 1]) / (offsets[i] - offsets[i - 1]);
    const auto& a = points[i - 1].Color;
    const auto& b = points[i].Color;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Vector3> QuillLinearGradientBase::CheckSegmentIntersection(Vector3 p, Vector3 q, float k, float c) {
    const float yMin = std::min(p.y, q.y), yMax = std::max(p.y, q.y);
    if (std::fabs(p.x - q.x) < _Epsilon) {
        const float y = k * p.x + c;
        if (y >= yMin && y <= yMax) return Vector3{p.x, y, 0};
        return std::nullopt;
    }
    const float m = (q.y - p.y) / (q.x - p.x);
    // A parallel edge counts as not hit, even when it lies on the line; this also keeps the next
    // division away from zero.
    if (std::fabs(m - k) < _Epsilon) return std::nullopt;
    const float x = (c - (p.y - p.x * m)) / (m - k);
    const float y = k * x + c;
    const float xMin = std::min(p.x, q.x), xMax = std::max(p.x, q.x);
    // A horizontal edge has yMin equal to yMax, so without the tolerance rounding in y could
    // reject a real hit.
    if (MoreOrEquals(x, xMin) && LessOrEquals(x, xMax) && MoreOrEquals(y, yMin) && LessOrEquals(y, yMax))
        return Vector3{x, y, 0};
    return std::nullopt;
}

// A triangle 0, 1, 2 crossed on edges 0-1 and 1-2, with new vertices 3 and 4, becomes {0, 3, 2},
// {1, 4, 3} and {4, 2, 3}, all keeping its winding.
void QuillLinearGradientBase::IntersectLine(float k, float c, std::vector<UIVertex>& vertices,
                                            std::vector<std::uint32_t>& indices) {
    static std::vector<std::uint32_t> _TempIndices;
    // The input is copied because `indices` is refilled while it is read. The static buffer is
    // shared by all calls, so they must not overlap.
    _TempIndices = indices;
    indices.clear();
    auto emit = [&indices](const Triangle& t) { indices.insert(indices.end(), t.begin(), t.end()); };
    for (std::size_t t = 0; t + 2 < _TempIndices.size(); t += 3) {
        const Triangle corners{_TempIndices[t], _TempIndices[t + 1], _TempIndices[t + 2]};
        int firstEdge = -1;
        std::uint32_t firstSplit = 0;
        Triangle firstA{}, firstB{};
        bool done = false;
        for (int e = 0; e < 3 && !done; ++e) {
            const std::uint32_t start = corners[e], end = corners[(e + 1) % 3], opposite = corners[(e + 2) % 3];
            const auto hit = CheckSegmentIntersection(vertices[start].position, vertices[end].position, k, c);
            // A hit on a corner would cut off an empty sliver. A line through a corner and the
            // opposite edge thus makes one split and two triangles.
            if (!hit || SamePoint(*hit, vertices[start].position) || SamePoint(*hit, vertices[end].position)) continue;
            const auto split = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(SplitVertex(vertices[start], vertices[end], *hit));
            if (firstEdge < 0) {
                firstEdge = e;
                firstSplit = split;
                firstA = {start, split, opposite};
                firstB = {split, end, opposite};
                continue;
            }
            // The line leaves the triangle: cut the first split's triangle that holds this edge.
            const bool startsAtFirstEnd = start == corners[(firstEdge + 1) % 3];
            // An edge starting where the first split edge ended belongs to firstB, so firstA stays
            // whole; otherwise it is the other way round.
            emit(startsAtFirstEnd ? firstA : firstB);
            emit({start, split, firstSplit});
            emit({split, end, firstSplit});
            done = true;
        }
        if (done) continue;
        if (firstEdge < 0) {
            emit(corners);
        } else {
            emit(firstA);
            emit(firstB);
        }
    }
}

void QuillLinearGradientBase::ModifyMesh(Engine::UI::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    const auto* data = GetGradientData();
    if (!data) return;
    const auto points = data->Points();
    if (!points || points->size() <= 1) return;

    const std::size_t n = mesh.CurrentVertCount();
    std::vector<std::uint32_t> indices = mesh.Indices();
    std::vector<UIVertex> vertices;
    vertices.reserve(n + (n + 1) / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const UIVertex& in = mesh.Vertices()[i];
        UIVertex v;
        v.position = in.position;
        v.normal = {0, 0, 0};
        v.tangent = {0, 0, 0, 0};
        v.color = in.color;
        v.uv0 = {in.uv0.x, in.uv0.y, 0, 0};
        vertices.push_back(v);
    }
    // Everything needed from the mesh has been copied by now; the returns above come before this
    // and leave the graphic as it was.
    mesh.Clear();

    const float k = CalculateK(data->Angle());
    float cMin = 0, cMax = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float offset = GetLineOffset(vertices[i].position, k);
        cMin = i == 0 ? offset : std::min(cMin, offset);
        cMax = i == 0 ? offset : std::max(cMax, offset);
    }
    std::vector<float> offsets;
    offsets.reserve(points->size());
    for (const auto& point : *points) {
        // With a range of -50 to 50, a stop at 0.25 gets c = -25. Cuts lie on existing edges, so
        // the range of the first n vertices stays valid.
        const float c = cMin + (cMax - cMin) * point.Position;
        offsets.push_back(c);
        IntersectLine(k, c, vertices, indices);
    }
    // Replaces the graphic's own vertex colours as well as the white of the split vertices.
    for (auto& v : vertices) v.color = GetColor(GetLineOffset(v.position, k), *points, offsets).ToColor32();
    std::vector<UIVertex> stream;
    stream.reserve(indices.size());
    for (auto i : indices) stream.push_back(vertices[i]);
    mesh.AddUIVertexTriangleStream(stream);
}

}  // namespace Quillfern::UI::Elements
