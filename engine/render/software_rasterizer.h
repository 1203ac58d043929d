#pragma once
// SoftwareRasterizer: draws a sorted DrawList into a memory texture — the
// offscreen backend behind screenshots, render textures and golden tests, and
// the picture the window shows. Deterministic: the same list gives the same
// bytes on every machine.
//
// Pixel centres are sampled (a pixel is covered when its centre lies inside a
// triangle; edges shared by two triangles are covered once). Textures are
// sampled bilinearly in premultiplied alpha (or nearest for FilterMode::Point),
// clamped at the texture's edges, multiplied by the vertex colour, then
// blended "over" the target.
//
// Regions: every pixel's value depends only on the list and that pixel, so
// drawing a region gives inside it exactly the bytes a full render gives
// there (what lets a window redraw only the rectangles that changed).
//
// A veil: when an item after the first covers the whole screen (a fade's
// overlay, a popup's dimming) and the whole target is drawn again and again,
// the rasteriser keeps the picture of the items under the last such item and
// redraws it only where those items changed; the veil and what lies over it
// are drawn over a copy of it. The bytes are the same as drawing every item.

#include <cstddef>
#include <memory>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/texture.h"

namespace Engine {

class SoftwareRasterizer {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer();
    SoftwareRasterizer(SoftwareRasterizer&&) noexcept;
    SoftwareRasterizer& operator=(SoftwareRasterizer&&) noexcept;

    // Clears `target` to `clear` and draws `list` in its item order. The list's
    // screen size maps onto the target's size (so a list built for 1080×1920
    // can be drawn into a smaller or larger target).
    void Render(const DrawList& list, Texture& target, Color32 clear);
    // The same for the pixels inside `region` only (target pixels, rows from
    // the top: see PixelRect), clipped to the target; pixels outside it are
    // left as they are. Inside it the result equals a full Render's.
    void Render(const DrawList& list, Texture& target, Color32 clear, const PixelRect& region);
    // Draws without clearing first.
    void Draw(const DrawList& list, Texture& target);
    // Draws without clearing, inside `region` only (as Render above).
    void Draw(const DrawList& list, Texture& target, const PixelRect& region);

    // Whether the picture under a veil is kept (for tests).
    [[nodiscard]] bool HoldsUnderlay() const;

private:
    struct Underlay;
    void RenderOverUnderlay(const DrawList& list, Texture& target, Color32 clear, std::size_t veil);
    std::unique_ptr<Underlay> _underlay;
};

}  // namespace Engine
