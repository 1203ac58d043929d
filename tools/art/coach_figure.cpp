/*
 * Draws the king in two poses on a 168 x 216 transparent image, from shapes whose coordinates are
 * written out in pixels. Coach paints from back to front: robe, arms, head, crown, each covering
 * the joins of what came before, so the calls can't be reordered freely. The helpers share one
 * cairo context, and line width, cap, join and colour stay as the last helper left them. Outlined
 * does most of the painting and uses up the path its caller has just built.
 */
#include "tools/art/coach_figure.h"

#include <cmath>

#include "tools/art/card_faces.h"

namespace Art {

namespace {

// The shapes do not scale with these sizes. They are laid out around x = 84, half the width, and
// the robe ends at y = 212 to leave room for its outline.
constexpr int Width = 168, Height = 216;
const Rgb Ink = Hex(0x2A1E1A);
const Rgb SkinTone = Hex(0xF6D2AC);
const Rgb Robe = Hex(0xC7333A);
const Rgb RobeShade = Hex(0x9E2129);
const Rgb Gold = Hex(0xF2B632);
const Rgb GoldShade = Hex(0xC98B17);
const Rgb Ermine = Hex(0xFBFAF5);
const Rgb Beard = Hex(0xE9E4DA);
const Rgb Jewel = Hex(0x2F7BD8);

// Fills first and strokes second, so the inner half of the ink line lies over the fill. The stroke
// clears the path, ready for the next shape.
void Outlined(cairo_t* cr, Rgb fill, double width = 3) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Ink);
    cairo_stroke(cr);
}

// An arm from the shoulder (sx, sy) to the hand (hx, hy): a sleeve and a round hand.
void Arm(cairo_t* cr, double sx, double sy, double hx, double hy) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    // The same line is stroked twice: 25 wide in ink, then 19 wide in the robe's colour, which
    // leaves a 3-pixel ink border on both sides.
    cairo_set_line_width(cr, 25);
    SetColor(cr, Ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 19);
    SetColor(cr, Robe);
    cairo_stroke(cr);
    // The ermine cuff just short of the hand.
    const double t = 0.82, cx = sx + (hx - sx) * t, cy = sy + (hy - sy) * t;
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    Outlined(cr, Ermine, 2.5);
    cairo_arc(cr, hx, hy, 10, 0, 2 * M_PI);
    Outlined(cr, SkinTone, 2.5);
}

void Body(cairo_t* cr) {
    // Robe: a bell from the shoulders to the bottom edge.
    cairo_move_to(cr, 40, 212);
    cairo_curve_to(cr, 38, 170, 46, 134, 62, 122);
    cairo_line_to(cr, 106, 122);
    cairo_curve_to(cr, 122, 134, 130, 170, 128, 212);
    cairo_close_path(cr);
    Outlined(cr, Robe);
    // A shaded fold down the middle and the gold clasp.
    cairo_move_to(cr, 84, 140);
    cairo_curve_to(cr, 80, 170, 82, 195, 84, 212);
    cairo_set_line_width(cr, 3);
    SetColor(cr, RobeShade);
    cairo_stroke(cr);
    // Ermine collar with its black tips.
    cairo_save(cr);
    cairo_translate(cr, 84, 126);
    cairo_scale(cr, 1.9, 0.75);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    // The path survives the restore, but the scale does not. The collar therefore becomes an
    // ellipse of 41.8 by 16.5 while its outline keeps an even width.
    cairo_restore(cr);
    Outlined(cr, Ermine);
    SetColor(cr, Ink);
    for (double x : {-26.0, -9.0, 9.0, 26.0}) {
        // The tips sink with their distance from the middle, following the collar's curve: y is
        // about 128.1 at 9 and 130.1 at 26.
        cairo_arc(cr, 84 + x, 127 + std::abs(x) * 0.12, 2.4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_arc(cr, 84, 150, 6, 0, 2 * M_PI);
    Outlined(cr, Gold, 2);
}

// Works from the skin outwards, so the beard hides the lower face and the moustache lies on the
// beard. The cheering flag changes just the eyes and the size of the smile.
void Head(cairo_t* cr, bool cheering) {
    // Face.
    cairo_arc(cr, 84, 88, 30, 0, 2 * M_PI);
    Outlined(cr, SkinTone);
    // Beard: a round white fall from cheek to cheek.
    cairo_move_to(cr, 55, 90);
    cairo_curve_to(cr, 54, 126, 72, 138, 84, 138);
    cairo_curve_to(cr, 96, 138, 114, 126, 113, 90);
    cairo_curve_to(cr, 104, 104, 64, 104, 55, 90);
    cairo_close_path(cr);
    Outlined(cr, Beard);
    // Moustache.
    cairo_move_to(cr, 84, 100);
    cairo_curve_to(cr, 76, 94, 64, 96, 62, 104);
    cairo_curve_to(cr, 70, 102, 78, 104, 84, 104);
    cairo_curve_to(cr, 90, 104, 98, 102, 106, 104);
    cairo_curve_to(cr, 104, 96, 92, 94, 84, 100);
    cairo_close_path(cr);
    Outlined(cr, Beard, 2);
    // Cheeks.
    cairo_set_source_rgba(cr, 0.93, 0.45, 0.45, 0.45);
    cairo_arc(cr, 66, 94, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 102, 94, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    // Eyes: dots, or happy arcs when cheering; brows above.
    SetColor(cr, Ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    for (double x : {72.0, 96.0}) {
        if (cheering) {
            // In cairo y grows downwards, so angles from 1.1 to 1.9 pi trace the upper part of the
            // circle, an arched eye.
            cairo_arc(cr, x, 86, 5, M_PI * 1.1, M_PI * 1.9);
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, x, 84, 3.6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_move_to(cr, x - 6, 74);
        cairo_line_to(cr, x + 6, 73);
        cairo_stroke(cr);
    }
    // Nose and a smile under the moustache.
    cairo_arc(cr, 84, 95, 4.5, 0, 2 * M_PI);
    Outlined(cr, Hex(0xEFB890), 2);
    cairo_arc(cr, 84, 106, cheering ? 9 : 6, 0.15 * M_PI, 0.85 * M_PI);
    // The nose's outline left the width at 2, so it is set again for the mouth.
    cairo_set_line_width(cr, 3);
    SetColor(cr, Ink);
    cairo_stroke(cr);
}

// Must follow Head: the face circle reaches up to y = 58, and the band from 60 to 69 covers its
// top.
void Crown(cairo_t* cr) {
    cairo_move_to(cr, 58, 68);
    cairo_line_to(cr, 54, 30);
    cairo_line_to(cr, 70, 48);
    cairo_line_to(cr, 84, 22);
    cairo_line_to(cr, 98, 48);
    cairo_line_to(cr, 114, 30);
    cairo_line_to(cr, 110, 68);
    cairo_close_path(cr);
    Outlined(cr, Gold);
    cairo_rectangle(cr, 58, 60, 52, 9);
    Outlined(cr, GoldShade, 2.5);
    for (double x : {54.0, 84.0, 114.0}) {
        // The pearls sit 1 pixel above the crown's three points, whose tips are at y = 30, 22 and
        // 30.
        cairo_arc(cr, x, x == 84.0 ? 21 : 29, 4.5, 0, 2 * M_PI);
        Outlined(cr, Ermine, 2);
    }
    cairo_arc(cr, 84, 54, 5, 0, 2 * M_PI);
    Outlined(cr, Jewel, 2);
    cairo_arc(cr, 68, 64, 3, 0, 2 * M_PI);
    Outlined(cr, Robe, 1.5);
    cairo_arc(cr, 100, 64, 3, 0, 2 * M_PI);
    Outlined(cr, Robe, 1.5);
}

// A small playing card, the ace of hearts, held in the left hand.
void HeldCard(cairo_t* cr, double x, double y) {
    // Position and tilt are undone at the end, so the card's shapes can be given around its own
    // centre.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, 0.25);
    RoundedRect(cr, -17, -24, 34, 48, 5);
    Outlined(cr, Hex(0xFFFFFF), 2.5);
    SetColor(cr, Hex(0xC8102E));
    Pip(cr, Suit::Hearts, 0, 0, 20);
    cairo_restore(cr);
}

cairo_surface_t* Coach(bool cheering) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    Body(cr);
    if (cheering) {
        // The two raised arms mirror each other about x = 84: 60 pairs with 108, and 24 with 144.
        Arm(cr, 60, 140, 24, 64);
        Arm(cr, 108, 140, 144, 64);
    } else {
        // Pointing up and out towards the text beside him, the other hand showing a card.
        Arm(cr, 108, 140, 146, 78);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 148, 72);
        cairo_line_to(cr, 156, 56);
        cairo_set_line_width(cr, 11);
        SetColor(cr, Ink);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 6);
        SetColor(cr, SkinTone);
        cairo_stroke(cr);
        // Covers the finger's ink where it runs into the palm. A radius of 8.5 stays just inside
        // the hand's outline, which begins at 8.75, so the ring around the hand remains.
        cairo_arc(cr, 146, 78, 8.5, 0, 2 * M_PI);
        SetColor(cr, SkinTone);
        cairo_fill(cr);
        Arm(cr, 60, 140, 34, 170);
        // Comes after the arm so that the card overlaps the hand at (34, 170).
        HeldCard(cr, 30, 150);
    }
    Head(cr, cheering);
    Crown(cr);
    cairo_destroy(cr);
    return s;
}

}  // namespace

// The two calls build separate surfaces, so the sprites share no pixels.
std::vector<SkinSprite> DrawCoachFigures() {
    return {{"tutorial_coach", Coach(false), {}}, {"tutorial_coach_cheer", Coach(true), {}}};
}

}  // namespace Art
