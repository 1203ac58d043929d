#pragma once
// Sprites of the app's own windows, white so that the windows tint them:
// the rate prompt's stars, one filled and one empty.

#include "tools/art/backs_and_tables.h"

namespace Art {

// A five-pointed star around (cx, cy), one point straight up, its points at
// `outer` and its notches at `inner` from the centre, centred on its own height.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner);

// "rate_star" (a filled five-pointed star, shaded towards its lower points,
// with a darker rim) and "rate_star_empty" (the same star's rim over a faint
// fill), 128 x 128 each.
std::vector<SkinSprite> DrawUiSprites();

}  // namespace Art
