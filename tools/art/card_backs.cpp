/*
 * Draws a card back on a transparent surface in layers: white card, coloured print area, pattern,
 * inner frame and emblem. DrawBack picks a row of the design table, which joins a palette, a
 * pattern function and an emblem. The pattern functions share one signature and work in the print
 * area's own coordinates; they may draw past its edges because DrawBack clips them. They may also
 * change line width, cap and colour, since DrawBack restores the state afterwards. Emblems are
 * drawn last, in whole-card coordinates, so they cover the pattern.
 */
#include "tools/art/card_backs.h"

#include <algorithm>
#include <cmath>

#include "tools/art/card_faces.h"
#include "tools/art/ui_sprites.h"

namespace Art {

namespace {

// The base colour fills the print area and the emblem's plate, light carries the pattern, and
// accent is used for the frame and the emblem, so it has to stand out from base.
struct Palette {
    Rgb base;
    Rgb light;
    Rgb accent;
};

// ---- patterns over the printed area (w x h, origin at its corner) ----------------

void Lattice(cairo_t* cr, const Palette& p, double w, double h) {
    cairo_set_line_width(cr, 2);
    SetColor(cr, p.light);
    // Lines run at 45 degrees and move right by h on their way across, so starting at -h is what
    // fills the corner at the left. They are gathered into one path and stroked together.
    for (double d = -h; d < w + h; d += 14) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
}

// Each stripe is a parallelogram 7 wide along the top, leaning by h, with a gap of 9 before the
// next one. They do not overlap, so a single fill can take them all.
void Stripes(cairo_t* cr, const Palette& p, double w, double h) {
    SetColor(cr, p.light);
    for (double d = -h; d < w + h; d += 16) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 7, 0);
        cairo_line_to(cr, d + 7 + h, h);
        cairo_line_to(cr, d + h, h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void Rosette(cairo_t* cr, const Palette& p, double w, double h) {
    cairo_set_line_width(cr, 1.6);
    SetColor(cr, p.light);
    // Circles are stroked one by one because cairo_arc would otherwise join each to the last with
    // a straight line. On a 180 x 260 area the corners are about 158 from the middle, well inside
    // the largest radius.
    for (double r = 6; r < std::max(w, h); r += 9) {
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    // 24 spokes, 15 degrees apart. Their length h runs beyond the corners and the clip trims them.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a) * h, h / 2 + std::sin(a) * h);
    }
    cairo_stroke(cr);
}

void Chevrons(cairo_t* cr, const Palette& p, double w, double h) {
    cairo_set_line_width(cr, 4);
    SetColor(cr, p.light);
    for (double y = -20; y < h + 20; y += 16) {
        cairo_move_to(cr, 0, y);
        // Points alternate between y + 10 and y: from (0, y) the line goes to (10, y + 10), (30,
        // y), (50, y + 10) and so on. The last one lies beyond the right edge, so no row ends
        // short.
        for (double x = 0; x <= w; x += 20) cairo_line_to(cr, x + 10, y + ((static_cast<int>(x / 20) % 2) ? 0 : 10));
        cairo_stroke(cr);
    }
}

void Dots(cairo_t* cr, const Palette& p, double w, double h) {
    SetColor(cr, p.light);
    // Starting at 6 keeps y / 13 away from whole numbers, so the cast below gives a steady row
    // number: 6 gives row 0, 19 gives row 1. Odd rows move right by half a step, 6.5.
    for (double y = 6; y < h; y += 13)
        for (double x = 6 + (static_cast<int>(y / 13) % 2) * 6.5; x < w; x += 13) {
            cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
}

void Weave(cairo_t* cr, const Palette& p, double w, double h) {
    for (double y = 0; y < h; y += 12)
        for (double x = 0; x < w; x += 12) {
            // Cells alternate like a chessboard: the one at (12, 24) has 1 + 2 = 3, which is odd,
            // and gets a flat light bar; its neighbours get an upright bar in the base colour.
            const bool odd = (static_cast<int>(x / 12) + static_cast<int>(y / 12)) % 2;
            SetColor(cr, odd ? p.light : p.base);
            if (odd)
                cairo_rectangle(cr, x + 1, y + 4, 10, 4);
            else
                cairo_rectangle(cr, x + 4, y + 1, 4, 10);
            cairo_fill(cr);
        }
}

// Large diamonds in two tones crossed by thin accent lines.
void Argyle(cairo_t* cr, const Palette& p, double w, double h) {
    // Rows are half a diamond's height apart and odd rows shift by half a width, so the diamonds
    // fit together without gaps. Row and column start at -1 to fill the top and left edges.
    const double dw = 30, dh = 42;
    for (int row = -1; row * dh / 2 < h + dh; ++row)
        for (int col = -1; col * dw < w + dw; ++col) {
            const double cx = col * dw + (row % 2 ? dw / 2 : 0), cy = row * dh / 2;
            cairo_move_to(cr, cx, cy - dh / 2);
            cairo_line_to(cr, cx + dw / 2, cy);
            cairo_line_to(cr, cx, cy + dh / 2);
            cairo_line_to(cr, cx - dw / 2, cy);
            cairo_close_path(cr);
            // Two light rows are followed by two base rows. Adding 4 keeps the remainder positive:
            // row -1 gives 3 and is base, where -1 % 4 would be -1 and count as light.
            SetColor(cr, (row + 4) % 4 < 2 ? p.light : p.base);
            cairo_fill(cr);
        }
    cairo_set_line_width(cr, 1);
    SetColor(cr, p.accent, 0.7);
    for (double d = -h; d < w + h; d += dw) {
        cairo_move_to(cr, d, 0);
        // Going dw sideways for every dh down gives these lines the same slope as the diamonds'
        // edges.
        cairo_line_to(cr, d + h * dw / dh, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h * dw / dh, 0);
    }
    cairo_stroke(cr);
}

// Overlapping half-circles like fish scales.
void Scales(cairo_t* cr, const Palette& p, double w, double h) {
    const double r = 11;
    cairo_set_line_width(cr, 2);
    for (int row = 0; row * r < h + 2 * r; ++row)
        for (int col = -1; col * 2 * r < w + 2 * r; ++col) {
            const double cx = col * 2 * r + (row % 2 ? r : 0), cy = row * r;
            cairo_new_sub_path(cr);
            // With y pointing down, 0 to π is the lower half of the circle. The arc stays open, so
            // the stroke draws the curved rim but no line across its top.
            cairo_arc(cr, cx, cy, r, 0, M_PI);
            // Every third row is filled light; the others show only their light rim on base.
            SetColor(cr, row % 3 == 0 ? p.light : p.base);
            cairo_fill_preserve(cr);
            SetColor(cr, p.light);
            cairo_stroke(cr);
        }
}

// Rows of soft waves.
void Waves(cairo_t* cr, const Palette& p, double w, double h) {
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, p.light);
    for (double y = 4; y < h + 10; y += 12) {
        cairo_move_to(cr, -10, y);
        // Each curve is one hump 24 wide, starting and ending on y. Its control points lie 7
        // higher, so the top of the hump rises about 5.25.
        for (double x = -10; x < w + 20; x += 24) cairo_curve_to(cr, x + 6, y - 7, x + 18, y - 7, x + 24, y);
        cairo_stroke(cr);
    }
}

// A scatter of small stars on a deep ground.
void Stars(cairo_t* cr, const Palette& p, double w, double h) {
    // One star in each cell of a 20-unit grid, shifted within its cell by a fixed hash.
    int i = 0;
    // The counter runs on across rows, so every cell gets a hash of its own.
    for (double gy = 0; gy < h; gy += 20)
        for (double gx = 0; gx < w; gx += 20, ++i) {
            // Unsigned multiplication wraps by definition, so the scatter is the same on every
            // run. Different bits choose place, size and colour: cell 0 hashes to 0 and gets an
            // accent star of size 2.5 at (4, 4), while cell 1 gets a light one of size 6.7 at (27,
            // 15).
            const unsigned hash = static_cast<unsigned>(i) * 2654435761u;
            const double x = gx + 4 + (hash % 13), y = gy + 4 + ((hash >> 8) % 13);
            const double size = 2.5 + ((hash >> 16) % 4) * 1.4;
            StarPath(cr, x, y, size, size * 0.45);
            SetColor(cr, (hash >> 20) % 5 == 0 ? p.accent : p.light);
            cairo_fill(cr);
        }
}

// A checkerboard turned on its corner.
void Checker(cairo_t* cr, const Palette& p, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, M_PI / 4);
    // The diagonal as half-extent covers the area whatever the rotation.
    const double s = 14, n = std::hypot(w, h);
    SetColor(cr, p.light);
    for (double y = -n; y < n; y += s)
        for (double x = -n; x < n; x += s)
            if ((static_cast<int>(std::floor(x / s)) + static_cast<int>(std::floor(y / s))) % 2 == 0) {
                cairo_rectangle(cr, x, y, s, s);
            }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Rays from the middle, alternately filled.
void Sunburst(cairo_t* cr, const Palette& p, double w, double h) {
    SetColor(cr, p.light);
    const double n = std::hypot(w, h);
    // The circle is cut into 32 wedges of 11.25 degrees and only the even ones are filled. Their
    // length is the area's diagonal, so the straight outer edge of a wedge stays out of sight.
    for (int i = 0; i < 32; i += 2) {
        const double a0 = i * M_PI / 16, a1 = (i + 1) * M_PI / 16;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a0) * n, h / 2 + std::sin(a0) * n);
        cairo_line_to(cr, w / 2 + std::cos(a1) * n, h / 2 + std::sin(a1) * n);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// Wide horizontal bands with a thin accent line between them.
void Bands(cairo_t* cr, const Palette& p, double w, double h) {
    for (double y = 0; y < h; y += 36) {
        SetColor(cr, p.light);
        cairo_rectangle(cr, 0, y + 18, w, 18);
        cairo_fill(cr);
        SetColor(cr, p.accent, 0.8);
        // Drawn after the light band because it straddles the band's upper edge, from y + 17 to y
        // + 18.5.
        cairo_rectangle(cr, 0, y + 17, w, 1.5);
        cairo_fill(cr);
    }
}

using PatternFn = void (*)(cairo_t*, const Palette&, double, double);

// ---- emblems in the middle of the card ----------------------------------------------

enum class Emblem { Suit, Star, Crown, Moon, FourSuits, Clover, Frame };

// Lays an ellipse 60 wide and 75 tall in the base colour, so that the emblem is not lost in the
// pattern. The rim uses the line width the caller has set; the scaling is undone before the stroke
// to keep the rim even.
void EmblemMedallion(cairo_t* cr, const Palette& p) {
    cairo_save(cr);
    cairo_translate(cr, CardWidth / 2.0, CardHeight / 2.0);
    cairo_scale(cr, 1, 1.25);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, p.base);
    cairo_fill_preserve(cr);
    SetColor(cr, p.accent);
    cairo_stroke(cr);
}

// Works in card coordinates and expects the print area's clip and translation to be gone. The suit
// matters only for Emblem::Suit. The line width of 2 set at the start also serves the medallion
// and the four-suit plate.
void DrawEmblem(cairo_t* cr, Emblem emblem, const Palette& p, Suit suit) {
    const double cx = CardWidth / 2.0, cy = CardHeight / 2.0;
    cairo_set_line_width(cr, 2);
    switch (emblem) {
        case Emblem::Suit:
            EmblemMedallion(cr, p);
            SetColor(cr, p.accent);
            Pip(cr, suit, cx, cy, 36);
            break;
        case Emblem::Star:
            EmblemMedallion(cr, p);
            StarPath(cr, cx, cy, 26, 11);
            SetColor(cr, p.accent);
            cairo_fill(cr);
            break;
        case Emblem::Crown:
            EmblemMedallion(cr, p);
            cairo_move_to(cr, cx - 20, cy + 12);
            cairo_line_to(cr, cx - 24, cy - 14);
            cairo_line_to(cr, cx - 10, cy - 2);
            cairo_line_to(cr, cx, cy - 20);
            cairo_line_to(cr, cx + 10, cy - 2);
            cairo_line_to(cr, cx + 24, cy - 14);
            cairo_line_to(cr, cx + 20, cy + 12);
            cairo_close_path(cr);
            SetColor(cr, p.accent);
            cairo_fill(cr);
            SetColor(cr, p.base);
            cairo_arc(cr, cx, cy + 4, 3.5, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case Emblem::Moon:
            EmblemMedallion(cr, p);
            SetColor(cr, p.accent);
            cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
            cairo_fill(cr);
            // A second disc in the medallion's base colour covers the upper right of the first,
            // which leaves a crescent. The small star then goes into the hollow, so the order of
            // the three shapes matters.
            SetColor(cr, p.base);
            cairo_arc(cr, cx + 10, cy - 6, 19, 0, 2 * M_PI);
            cairo_fill(cr);
            SetColor(cr, p.accent);
            StarPath(cr, cx + 12, cy + 10, 6, 2.6);
            cairo_fill(cr);
            break;
        case Emblem::FourSuits: {
            // The four suits around a small diamond-shaped plate.
            cairo_move_to(cr, cx, cy - 46);
            cairo_line_to(cr, cx + 36, cy);
            cairo_line_to(cr, cx, cy + 46);
            cairo_line_to(cr, cx - 36, cy);
            cairo_close_path(cr);
            SetColor(cr, p.base);
            cairo_fill_preserve(cr);
            SetColor(cr, p.accent);
            cairo_stroke(cr);
            // The side pips sit at 0.85 of the distance, about 16, because the plate is narrower
            // than it is tall. All four take the accent colour still set from the rim.
            const double d = 19;
            Pip(cr, Suit::Spades, cx, cy - d, 17);
            Pip(cr, Suit::Hearts, cx + d * 0.85, cy, 17);
            Pip(cr, Suit::Clubs, cx, cy + d, 17);
            Pip(cr, Suit::Diamonds, cx - d * 0.85, cy, 17);
            break;
        }
        case Emblem::Clover:
            // Four interlaced rings.
            cairo_set_line_width(cr, 4);
            SetColor(cr, p.accent);
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2;
                // Starts each ring afresh; without it one path holding four arcs would show lines
                // from ring to ring. The centres are 15 out and the radius is 15, so all the rings
                // pass through the middle of the card.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15, 15, 0, 2 * M_PI);
            }
            cairo_stroke(cr);
            break;
        case Emblem::Frame:
            // A second, inner frame in place of a centre piece.
            RoundedRect(cr, 30, 30, CardWidth - 60, CardHeight - 60, 8);
            cairo_set_line_width(cr, 3);
            SetColor(cr, p.accent);
            cairo_stroke(cr);
            break;
    }
}

// One row per back, where row 0 is back 1. Moving a row changes its number and also the suit
// DrawBack passes along, which depends on the position.
struct BackDesign {
    Palette palette;
    PatternFn pattern;
    Emblem emblem;
};

// Every back has a colourway of its own; patterns and emblems are spread so
// that no two backs share both, and neighbours in the list differ in all three.
const BackDesign Designs[24] = {
    {{Hex(0xB3202A), Hex(0xE25A5F), Hex(0xF4D58D)}, Lattice, Emblem::Suit},       // 1 cherry lattice
    {{Hex(0x1F4E9C), Hex(0x5E8BD6), Hex(0xE8EEF9)}, Waves, Emblem::Moon},         // 2 ocean waves
    {{Hex(0x1E6B45), Hex(0x4FA37A), Hex(0xF2E3B3)}, Argyle, Emblem::Crown},       // 3 forest argyle
    {{Hex(0x4B2A7B), Hex(0x8A62C4), Hex(0xF1D88B)}, Stars, Emblem::Star},         // 4 violet night
    {{Hex(0xD9822B), Hex(0xF2B36B), Hex(0x5A2E0E)}, Sunburst, Emblem::Suit},      // 5 amber sun
    {{Hex(0x0F7C80), Hex(0x4DB6AC), Hex(0xFFF3D6)}, Scales, Emblem::Clover},      // 6 teal scales
    {{Hex(0x6D1A36), Hex(0xA0405F), Hex(0xF3C9D6)}, Weave, Emblem::FourSuits},    // 7 wine weave
    {{Hex(0x2C3E50), Hex(0x52708E), Hex(0xF39C12)}, Checker, Emblem::Star},       // 8 slate checker
    {{Hex(0xE8D9B5), Hex(0xC9B383), Hex(0x7A2E1C)}, Rosette, Emblem::Crown},      // 9 parchment rosette
    {{Hex(0x0B3D2E), Hex(0x1F6F50), Hex(0xD4AF37)}, Bands, Emblem::Frame},        // 10 emerald bands
    {{Hex(0xC2185B), Hex(0xEC6A9A), Hex(0xFFF0F5)}, Dots, Emblem::Suit},          // 11 rose dots
    {{Hex(0x37474F), Hex(0x78909C), Hex(0xFFFFFF)}, Chevrons, Emblem::Moon},      // 12 storm chevrons
    {{Hex(0x1565C0), Hex(0xFFFFFF), Hex(0xFFD54F)}, Stripes, Emblem::Star},       // 13 sailor stripes
    {{Hex(0x5D4037), Hex(0x8D6E63), Hex(0xFFCC80)}, Argyle, Emblem::Suit},        // 14 cocoa argyle
    {{Hex(0x7CB342), Hex(0xAED581), Hex(0x33691E)}, Scales, Emblem::Crown},       // 15 spring scales
    {{Hex(0x311B92), Hex(0x5E35B1), Hex(0x80DEEA)}, Sunburst, Emblem::Clover},    // 16 indigo burst
    {{Hex(0x1C1C22), Hex(0x4A4A55), Hex(0xD4AF37)}, Lattice, Emblem::Suit},       // 17 black and gold
    {{Hex(0x00838F), Hex(0xFFFFFF), Hex(0xFFD54F)}, Checker, Emblem::FourSuits},  // 18 lagoon checker
    {{Hex(0xF57F17), Hex(0xFFB300), Hex(0xB71C1C)}, Bands, Emblem::Star},         // 19 marigold bands
    {{Hex(0x263238), Hex(0x455A64), Hex(0xB0BEC5)}, Stars, Emblem::Moon},         // 20 midnight stars
    {{Hex(0x8E2424), Hex(0xD9734E), Hex(0xF5E6C8)}, Weave, Emblem::Crown},        // 21 brick weave
    {{Hex(0x9FA8DA), Hex(0xC5CAE9), Hex(0x283593)}, Waves, Emblem::FourSuits},    // 22 lavender waves
    {{Hex(0x004D40), Hex(0x00796B), Hex(0xFFAB91)}, Rosette, Emblem::Frame},      // 23 pine rosette
    {{Hex(0xFAFAFA), Hex(0xD0D0D0), Hex(0x212121)}, Dots, Emblem::Clover},        // 24 pearl dots
};

}  // namespace

// Any number is accepted: the double remainder brings it into 0..23, so 25 gives back 1 and 0
// gives back 24. The caller owns the surface.
cairo_surface_t* DrawBack(int number) {
    const int index = ((number - 1) % 24 + 24) % 24;
    const BackDesign& design = Designs[index];
    const Palette& p = design.palette;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CardWidth, CardHeight);
    cairo_t* cr = cairo_create(s);
    // White card with the printed area inset, as real backs are.
    RoundedRect(cr, 1, 1, CardWidth - 2, CardHeight - 2, CardRadius);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    // The outline is 2 wide on a path inset by 1, so it ends flush with the canvas. Outside the
    // rounded corners the surface stays transparent.
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x9A9A9A));
    cairo_stroke(cr);
    const double m = 10;
    cairo_save(cr);
    RoundedRect(cr, m, m, CardWidth - 2 * m, CardHeight - 2 * m, CardRadius - 6);
    // Preserving the path lets the same shape serve as the clip and then as the base fill. The
    // path is laid before the translation, which only the pattern should see.
    cairo_clip_preserve(cr);
    SetColor(cr, p.base);
    cairo_fill(cr);
    cairo_translate(cr, m, m);
    design.pattern(cr, p, CardWidth - 2 * m, CardHeight - 2 * m);
    // Drops the clip, the translation and whatever line settings the pattern left. The current
    // path is not part of the saved state, so a pattern has to end with a fill or stroke that
    // clears it, or its shapes would join the frame.
    cairo_restore(cr);
    // Inner frame, then the emblem.
    RoundedRect(cr, m + 5, m + 5, CardWidth - 2 * m - 10, CardHeight - 2 * m - 10, CardRadius - 9);
    cairo_set_line_width(cr, 2);
    SetColor(cr, p.accent);
    cairo_stroke(cr);
    // The suit cycles with the position in the table: back 1 would get clubs, back 2 diamonds, and
    // back 11 gets hearts.
    DrawEmblem(cr, design.emblem, p, AllSuits[index % 4]);
    cairo_destroy(cr);
    return s;
}

}  // namespace Art
