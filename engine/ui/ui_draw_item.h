#pragma once
// UIDrawItem: one graphic as the renderer gets it: its mesh in world space
// (for overlay canvases: screen pixels), texture, clip rectangle and sort
// keys (layer, order, then depth inside the canvas).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/texture.h"
#include "engine/ui/color.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {
class Renderer2D;
}

namespace Engine::UI {

class Canvas;
class Graphic;
class Mask;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    // Set instead of `graphic` for a world renderer (a particle burst) drawn at
    // its place in the canvas's order; it submits its own meshes.
    Renderer2D* renderer = nullptr;
    const Canvas* canvas = nullptr;          // the canvas that draws it
    std::shared_ptr<const Texture> texture;  // null: untextured (white)
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool clipped = false;
    Rect clip{};           // world space, when clipped
    Mask* mask = nullptr;  // the sprite mask cutting it, or null
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    bool screenSpace = true;      // overlay: vertices are screen pixels
    Color tint = Color::White();  // tint and group alpha (already in the vertices)
    Vector3 topLeft{};            // the rect's top-left corner, for self-drawing graphics
};

}  // namespace Engine::UI
