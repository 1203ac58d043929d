#pragma once
// The tutorial's coach: a friendly king in a crown and a red robe with an
// ermine collar, drawn in full colour (not tinted).

#include "tools/art/backs_and_tables.h"

namespace Art {

// "tutorial_coach" (the king pointing up with his right hand, a card in his
// left) and "tutorial_coach_cheer" (both arms raised), 168 x 216 each.
std::vector<SkinSprite> DrawCoachFigures();

}  // namespace Art
