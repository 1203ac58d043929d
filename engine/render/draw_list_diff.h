#pragma once
// Frame comparison: what a presented frame showed, kept small, and where the
// next frame can differ from it.
//
// FrameSignature holds, for each item in draw order, a 64-bit digest of
// everything that decides its pixels (vertices, indices, the texture's
// revision and filter, the clip, the mask's shapes and parents) and the
// pixels it can touch. Two frames whose signatures are the same draw the
// same pixels, so the second needs no drawing at all.
//
// FrameDamage lists the pixel rectangles outside which two frames draw the
// same: the bounds of the items only one of them draws and of the items whose
// order among the others changed, before and after, merged into a few
// rectangles. Rectangles are in the list's screen pixels with rows from the
// top (PixelRect), as a target of the list's size stores them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/pixel_rect.h"

namespace Engine {

class DrawList;

struct FrameSignature {
    // False until computed: compared with anything it damages the screen.
    bool valid = false;
    int width = 0;
    int height = 0;
    Color32 clear{};
    std::vector<std::uint64_t> digests;  // one per item, in draw order
    std::vector<PixelRect> bounds;       // the pixels each item can touch

    // Fills `out` for `list` cleared to `clear` (reusing its storage).
    static void Compute(const DrawList& list, Color32 clear, FrameSignature& out);
    [[nodiscard]] static FrameSignature Of(const DrawList& list, Color32 clear);

    // Whether both draw the same pixels (both valid, same size, clear and items).
    [[nodiscard]] bool SameAs(const FrameSignature& other) const;
    void Reset() { *this = {}; }
};

// The rectangles where `after` can draw other pixels than `before`: none when
// they are the same, the whole screen when `before` is not valid or the size
// or clear colour changed. At most `maxRects` rectangles, inside the screen.
[[nodiscard]] std::vector<PixelRect> FrameDamage(const FrameSignature& before, const FrameSignature& after,
                                                 std::size_t maxRects = 8);

// Merges overlapping rectangles, and the closest ones while there are more
// than `maxRects`, dropping empty ones.
void MergeRects(std::vector<PixelRect>& rects, std::size_t maxRects);

// A rectangle of a listWidth×listHeight screen on a target of
// targetWidth×targetHeight pixels, rounded outwards and kept inside it.
[[nodiscard]] PixelRect ScaleRect(const PixelRect& rect, int listWidth, int listHeight, int targetWidth,
                                  int targetHeight);

}  // namespace Engine
