#pragma once
// Each drawing canvas's part of the frame's draw list, kept between frames
// by the UI's submitter (ui_draw_submitter.h): a canvas whose draw items were
// all kept, at the same sort keys and view, with texts drawing their kept
// quads, names and masks' shapes as before, keeps its part of the list; the
// others make theirs again. The parts are merged in draw order.

#include <cstddef>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/ui/ui_draw_item.h"

namespace Engine::UI {

class Canvas;
class Text;

// The items Canvas::CollectAllKeptDrawItems collects, canvas by canvas and
// not merged: each drawing canvas's in its draw order, the canvases in the
// order they were enabled. A part tells where its items end in `out` and
// whether any of them was made anew by this collection.
struct KeptPart {
    const Canvas* canvas = nullptr;
    std::size_t end = 0;
    bool made = false;
};
void CollectKeptDrawItemsByCanvas(std::vector<const UIDrawItem*>& out, std::vector<KeptPart>& parts);

// The draw order of UI items: by layer, order, then depth (the items of
// canvases drawn at the same layer and order interleave by depth).
[[nodiscard]] bool DrawnBefore(const UIDrawItem& a, const UIDrawItem& b);

// True when `text`'s Submit would now add what its last call added, called
// with the same top-left corner and tint (its kept glyph quads, current).
[[nodiscard]] bool SubmitsKeptQuads(Text& text, Vector2 topLeftScreen, Color32 tint);

// How many canvases' parts were made (not kept) by all frames so far.
[[nodiscard]] long CanvasPartsMade();

}  // namespace Engine::UI
