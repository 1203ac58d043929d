#pragma once
// The 24 card backs: each its own colourway, pattern and centre emblem, on a
// white card with the printed area inset.

#include "tools/art/art_common.h"

namespace Art {

// Back 1..24 (other numbers wrap), CardWidth x CardHeight.
cairo_surface_t* DrawBack(int number);

}  // namespace Art
