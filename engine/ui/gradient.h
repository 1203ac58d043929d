#pragma once
// Gradient: a mesh modifier that blends two colours across the graphic's
// rect (bottom to top, or left to right), multiplying the vertex colours.
// Add it to an object with a graphic; it runs after the graphic filled its
// mesh.

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "engine/ui/vertex_helper.h"

namespace Engine::UI {

class Gradient : public Behaviour, public IMeshModifier {
public:
    enum class Direction { Vertical, Horizontal };
    Direction direction = Direction::Vertical;
    Color from = Color::White();  // bottom or left
    Color to = Color::White();    // top or right
    void ModifyMesh(VertexHelper& mesh) override;
    // Marks the graphic on this object for a mesh rebuild (after changes).
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

}  // namespace Engine::UI
