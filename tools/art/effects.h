#pragma once
// The table's effect sprites: soft glows, a card outline flash, arc dots,
// particles, the tap rings and the background vignette. White (or near white)
// so that the effects tint them.

#include "tools/art/backs_and_tables.h"

namespace Art {

// "glow" (round), "card_glow" (card-shaped halo), "card_outline" (9-slice
// frame), "card_flash" (card-shaped fill), "arc_dot", "particle", "spark",
// "tap_ring", "tap_glow", "vignette" (dark edges, transparent middle).
std::vector<SkinSprite> DrawEffects();

// The extra pictures of background 3, laid near the upper left corner of the
// card area: 1 a gold corner flourish, 2 a small crest above it.
cairo_surface_t* DrawBackgroundElement(int number);

}  // namespace Art
