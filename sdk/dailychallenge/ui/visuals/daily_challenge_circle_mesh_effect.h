#pragma once
// DailyChallengeCircleMeshEffect: replaces its graphic's mesh with a filled
// ellipse inscribed in the graphic's rectangle, in vertical strips from its
// right end towards its left end, coloured by a bottom-to-top two-colour
// gradient and optionally flattened above a share of the height. A
// PointsCount that is not a multiple of 4 leaves the graphic's own mesh.

#include <cstdint>

#include "engine/render/color.h"
#include "engine/ui/vertex_helper.h"
#include "sdk/ui/gradients/quill_mesh_effect.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeCircleMeshEffect : public UI::Elements::QuillMeshEffect {
public:
    Engine::Color TopColor = Engine::Color::White();
    Engine::Color BottomColor = Engine::Color::White();
    std::int32_t PointsCount = 72;
    float VerticalMaximum = 1;

    // Asks the graphic to rebuild its mesh (after a colour change).
    void SetVerticesDirty() { SetDirty(); }
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;
    // The gradient colour at a height share t (clamped to 0..1).
    [[nodiscard]] Engine::Color GetColor(float t) const;
    // The ellipse of `n` vertices in the rectangle, into `mesh`.
    void CreateLinearGradient(Engine::UI::VertexHelper& mesh, std::int32_t n, const Engine::Rect& rect) const;
};

}  // namespace Quillfern::DailyChallenge
