#pragma once
// Card backs (24 designs: six patterns in four colourways), the table
// backgrounds (9, with previews) and the card skin (pile outlines, signs).

#include "tools/art/art_common.h"

namespace Art {

// Backs 1..24, CardWidth×CardHeight.
cairo_surface_t* DrawBack(int number);
// Backgrounds 1..9 at width×height.
cairo_surface_t* DrawBackground(int number, int width, int height);

struct SkinSprite {
    std::string name;
    cairo_surface_t* image;
    std::vector<int> border;  // 9-slice (l, b, r, t) or empty
};
// The card skin: pile outlines, empty-waste and recycle signs, ace and suit
// signs for the foundations, a card shadow and a selection glow.
std::vector<SkinSprite> DrawSkin();

}  // namespace Art
