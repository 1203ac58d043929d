#pragma once
// Court figures: the jack, queen and king are double-headed portraits in a
// framed panel, each with its own headwear, hair and held item; the joker is
// a jester.

#include "tools/art/card_faces.h"

namespace Art {

void DrawCourtPanel(cairo_t* cr, const FaceStyle& style, Suit suit, int rank, Rgb suitColor);
void DrawJesterPanel(cairo_t* cr, const FaceStyle& style, Suit suit, Rgb suitColor);

}  // namespace Art
