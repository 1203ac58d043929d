#pragma once
// The table backgrounds (9, with previews) and the card skin (pile outlines,
// signs); the card backs are in card_backs.h.

#include "tools/art/card_backs.h"

namespace Art {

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
