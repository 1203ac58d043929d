#pragma once
// Card faces: the eight face styles, each a full deck (52 cards and a joker
// per suit) drawn like real playing cards — rounded corners, corner indices
// at both ends, pips in the standard arrangement, double-headed court
// figures that differ by rank.

#include "tools/art/art_common.h"

namespace Art {

inline constexpr int CardWidth = 200;
inline constexpr int CardHeight = 280;
inline constexpr double CardRadius = 14;

struct FaceStyle {
    const char* name;
    Rgb paper;
    Rgb edge;      // outline of the card
    Rgb red;       // hearts
    Rgb black;     // spades
    Rgb diamonds;  // = red unless four-colour
    Rgb clubs;     // = black unless four-colour
    FontRole indexFont;
    double indexHeight;  // cap height of the corner rank, pixels
    double pipScale;     // pip size relative to the default
    Rgb courtA;          // court robe colours
    Rgb courtB;
    Rgb courtTrim;
    bool frame;  // an inner frame line
};

// Styles 1..8.
const FaceStyle& FaceStyleOf(int number);
Rgb SuitColor(const FaceStyle& style, Suit suit);

// A new CardWidth×CardHeight image of one card (rank 1..13).
cairo_surface_t* DrawCard(const FaceStyle& style, Suit suit, int rank);
cairo_surface_t* DrawJoker(const FaceStyle& style, Suit suit);
// White marks for tinting: the rank alone and the suit alone.
cairo_surface_t* DrawRankMark(const FaceStyle& style, int rank);
cairo_surface_t* DrawSuitMark(Suit suit, int size);
// A fan of three cards for the customisation screen.
cairo_surface_t* DrawFacePreview(const FaceStyle& style);

}  // namespace Art
