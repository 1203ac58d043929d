/*
 * Tints the vertices already in a mesh by their place between the mesh's own lowest and highest
 * coordinate, so the colours span the drawn shape, not the rect.
 */
#include "engine/ui/gradient.h"

#include <algorithm>
#include <limits>

#include "engine/anim/tweener.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

void Gradient::ModifyMesh(VertexHelper& mesh) {
    if (mesh.CurrentVertCount() == 0) return;
    const bool vertical = direction == Direction::Vertical;
    float lo = std::numeric_limits<float>::max(), hi = -lo;
    for (const auto& v : mesh.Vertices()) {
        const float p = vertical ? v.position.y : v.position.x;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    const float span = hi - lo;
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        UIVertex v = mesh.PopulateUIVertex(i);
        // With y from 10 to 30, a vertex at 15 gets t 0.25, a quarter of the way to `to`. A zero
        // span can't be divided by, so it takes `from` throughout.
        const float t = span > 0 ? ((vertical ? v.position.y : v.position.x) - lo) / span : 0;
        v.color = (Color::From(v.color) * Anim::Lerp(from, to, t)).ToColor32();
        mesh.SetUIVertex(v, i);
    }
}

void Gradient::Refresh() {
    if (!GameObjectOrNull()) return;
    if (auto g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

}  // namespace Engine::UI
