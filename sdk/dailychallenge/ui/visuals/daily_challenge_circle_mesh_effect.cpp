/*
 * Builds a filled ellipse from quads and colours each vertex by its height. ModifyMesh hands the
 * graphic's rectangle to CreateLinearGradient, which adds a top and a bottom vertex per step and
 * takes their colours from GetColor. Colours and cut height are read at that moment, so a change
 * shows at the next rebuild.
 */
#include "sdk/dailychallenge/ui/visuals/daily_challenge_circle_mesh_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace Quillfern::DailyChallenge {

void DailyChallengeCircleMeshEffect::ModifyMesh(Engine::UI::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    CreateLinearGradient(mesh, PointsCount, GraphicRect());
}

Engine::Color DailyChallengeCircleMeshEffect::GetColor(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](float bottom, float top) { return bottom + (top - bottom) * t; };
    return {mix(BottomColor.r, TopColor.r), mix(BottomColor.g, TopColor.g), mix(BottomColor.b, TopColor.b),
            mix(BottomColor.a, TopColor.a)};
}

void DailyChallengeCircleMeshEffect::CreateLinearGradient(Engine::UI::VertexHelper& mesh, std::int32_t n,
                                                          const Engine::Rect& rect) const {
    // A multiple of 4 puts k = n / 4 at 90 degrees, so one pair of vertices spans the full height.
    if (n % 4 != 0) return;
    const float a = rect.width / 2, b = rect.height / 2;
    const float cx = rect.x + a, cy = rect.y + b;
    const float yMax = rect.y + rect.height * VerticalMaximum;
    auto share = [&](float y) { return rect.height != 0 ? (y - rect.y) / rect.height : 0.0f; };
    auto vertex = [&](float x, float y) {
        Engine::UI::UIVertex v;
        v.position = {x, std::min(y, yMax), 0};
        v.normal = {};
        v.tangent = {};
        // The colour uses y before the cut, so flattened vertices keep their own shade.
        v.color = GetColor(share(y)).ToColor32();
        return v;
    };
    mesh.Clear();
    for (std::int32_t k = 0; k < n / 2; ++k) {
        const double theta = k * 2 * std::numbers::pi / n;
        // Adjusts the angle so that the vertex lies in direction theta from the centre even when a
        // and b differ: with a = 100, b = 50 and theta = 45 degrees, phi is about 63.4 degrees and
        // both offsets are about 44.7.
        const double phi = std::atan2(a * std::sin(theta), b * std::cos(theta));
        const auto x = static_cast<float>(cx + a * std::cos(phi));
        const auto dy = static_cast<float>(b * std::sin(phi));
        mesh.AddVert(vertex(x, cy + dy));
        mesh.AddVert(vertex(x, cy - dy));
        if (k >= 1) {
            const auto top = static_cast<std::uint32_t>(2 * k);
            mesh.AddTriangle(top - 2, top - 1, top + 1);
            mesh.AddTriangle(top + 1, top, top - 2);
        }
    }
}

}  // namespace Quillfern::DailyChallenge
