/*
 * Paints the picture in the middle of court cards and jokers onto a context that already holds the
 * blank card. DrawCourtPanel frames a panel and runs HalfFigure twice, the second time after a
 * half turn, to get the double-headed portrait; DrawJesterPanel draws one upright figure. Shapes
 * are given relative to a moved origin and painted from back to front, so later parts hide the
 * edges of earlier ones. Both functions save and restore the context around their moves, which
 * returns the caller to card coordinates.
 */
#include "tools/art/court_figures.h"

#include <cmath>

namespace Art {

namespace {

// With a 200 x 280 card the panel is 112 x 180 and spans x 44 to 156 and y 50 to 230, centred on
// the card's middle at (100, 140).
constexpr double PanelX = 44, PanelY = 50, PanelW = CardWidth - 88, PanelH = CardHeight - 100;
const Rgb Skin = Hex(0xF4D3AE);
// Internal to this source, like the different Ink in coach_figure.cpp, so the two names do not
// clash.
const Rgb Ink = Hex(0x1E1A18);

void Outline(cairo_t* cr, double width = 1.4) {
    cairo_set_line_width(cr, width);
    SetColor(cr, Ink);
    cairo_stroke(cr);
}

// Fills and outlines the current path, then leaves it empty. Colour and line width stay changed
// for whatever is drawn next.
void FillOutlined(cairo_t* cr, Rgb fill) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Outline(cr);
}

// Half a portrait: origin at the panel centre, the figure above it (y < 0).
void HalfFigure(cairo_t* cr, const FaceStyle& style, Suit suit, int rank, Rgb suitColor) {
    // The robe colours depend on IsRed, not on the suit's printed colour. The other group of suits
    // gets the same two colours swapped between robe and front panel.
    const bool red = IsRed(suit);
    const Rgb robe = red ? style.courtA : style.courtB;
    const Rgb robe2 = red ? style.courtB : style.courtA;
    const Rgb trim = style.courtTrim;
    // Shoulders and robe.
    cairo_move_to(cr, -54, 0);
    cairo_curve_to(cr, -54, -22, -44, -36, -18, -40);
    cairo_line_to(cr, 18, -40);
    cairo_curve_to(cr, 44, -36, 54, -22, 54, 0);
    cairo_close_path(cr);
    FillOutlined(cr, robe);
    // Front panel of the robe with the suit's pips.
    cairo_move_to(cr, -14, -40);
    cairo_line_to(cr, 14, -40);
    cairo_line_to(cr, 20, 0);
    cairo_line_to(cr, -20, 0);
    cairo_close_path(cr);
    FillOutlined(cr, robe2);
    SetColor(cr, trim);
    // The pips are centred at y = -32, -20 and -8, inside a panel that widens from 28 at the top
    // to 40 at the hem.
    for (int i = 0; i < 3; ++i) Pip(cr, suit, 0, -32 + i * 12, 8);
    // Trim bands on the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 18, -40);
        cairo_curve_to(cr, side * 34, -36, side * 46, -26, side * 50, -8);
        cairo_set_line_width(cr, 4);
        SetColor(cr, trim);
        cairo_stroke(cr);
    }
    // Collar.
    cairo_save(cr);
    cairo_translate(cr, 0, -41);
    cairo_scale(cr, 1.6, 0.6);
    // Angles 0 to pi trace the lower half, since y grows downwards. The fill closes the shape by
    // itself but the stroke does not, so the straight top edge gets no ink. Restoring before the
    // outline keeps the pen from being stretched.
    cairo_arc(cr, 0, 0, 12, 0, M_PI);
    cairo_restore(cr);
    FillOutlined(cr, rank == 12 ? Hex(0xFFFFFF) : trim);
    // Hair behind the head.
    if (rank == 12) {  // queen: long hair falling to the shoulders
        cairo_move_to(cr, -17, -62);
        cairo_curve_to(cr, -24, -50, -22, -40, -14, -36);
        cairo_line_to(cr, 14, -36);
        cairo_curve_to(cr, 22, -40, 24, -50, 17, -62);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x6B3E1F));
    }
    // Head.
    cairo_arc(cr, 0, -60, 14, 0, 2 * M_PI);
    FillOutlined(cr, Skin);
    // Face: eyes, brows, mouth.
    SetColor(cr, Ink);
    cairo_arc(cr, -5, -62, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 5, -62, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    // This width holds for the brows, the nose and the mouth, which are stroked without setting it
    // again.
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, -8, -66);
    cairo_line_to(cr, -3, -66.5);
    cairo_move_to(cr, 3, -66.5);
    cairo_line_to(cr, 8, -66);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -60);
    cairo_line_to(cr, -1.5, -56);
    cairo_stroke(cr);
    cairo_arc(cr, 0, -54, 4, 0.2 * M_PI, 0.8 * M_PI);
    SetColor(cr, Hex(0xB0303A));
    cairo_stroke(cr);
    if (rank == 13) {  // king: beard and moustache
        // The beard's upper edge reaches y = -53.25 in the middle, above the mouth at about -51.7
        // to -50, so it paints over the mouth drawn for all ranks. The moustache then goes on top.
        cairo_move_to(cr, -13, -57);
        cairo_curve_to(cr, -12, -44, -4, -40, 0, -39);
        cairo_curve_to(cr, 4, -40, 12, -44, 13, -57);
        cairo_curve_to(cr, 8, -52, -8, -52, -13, -57);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x8A8A8A));
        cairo_move_to(cr, -7, -55.5);
        cairo_curve_to(cr, -3, -57.5, 3, -57.5, 7, -55.5);
        cairo_set_line_width(cr, 2);
        SetColor(cr, Hex(0x6E6E6E));
        cairo_stroke(cr);
    }
    if (rank == 11) {  // jack: short hair with a curl over the ear
        cairo_move_to(cr, -14, -62);
        cairo_curve_to(cr, -16, -72, -6, -76, 0, -75);
        cairo_curve_to(cr, 8, -76, 16, -72, 14, -62);
        cairo_curve_to(cr, 8, -70, -8, -70, -14, -62);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xC98A2E));
        // The curl is on one side only; on the card's other half the turn puts it on the opposite
        // side.
        cairo_arc(cr, -15, -56, 4, 0, 2 * M_PI);
        FillOutlined(cr, Hex(0xC98A2E));
    }
    // Headwear.
    if (rank == 13) {  // crown with five points and jewels
        cairo_move_to(cr, -16, -71);
        cairo_line_to(cr, -18, -90);
        cairo_line_to(cr, -9, -80);
        cairo_line_to(cr, 0, -94);
        cairo_line_to(cr, 9, -80);
        cairo_line_to(cr, 18, -90);
        cairo_line_to(cr, 16, -71);
        cairo_close_path(cr);
        FillOutlined(cr, trim);
        SetColor(cr, robe2);
        for (double x : {-10.0, 0.0, 10.0}) {
            cairo_arc(cr, x, -75, 2.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (rank == 12) {  // tiara with pearls
        cairo_move_to(cr, -15, -70);
        cairo_curve_to(cr, -10, -84, 10, -84, 15, -70);
        cairo_curve_to(cr, 8, -75, -8, -75, -15, -70);
        cairo_close_path(cr);
        FillOutlined(cr, trim);
        for (int i = -2; i <= 2; ++i) {
            // The five pearls follow the tiara's arch: the middle one is at y = -82, the next pair
            // at -79.6 and the outer pair at -77.2.
            cairo_arc(cr, i * 6.5, -82 + std::abs(i) * 2.4, 2.6, 0, 2 * M_PI);
            FillOutlined(cr, Hex(0xFFFFFF));
        }
    } else {  // jack: a flat cap with a feather
        // Ranks other than 12 and 13 end up here and at the halberd below, while the jack's hair
        // is tested for 11 exactly.
        cairo_move_to(cr, -19, -70);
        cairo_curve_to(cr, -18, -84, 18, -86, 21, -72);
        cairo_close_path(cr);
        FillOutlined(cr, robe2);
        cairo_move_to(cr, 10, -80);
        cairo_curve_to(cr, 20, -96, 34, -96, 38, -90);
        cairo_curve_to(cr, 30, -88, 20, -84, 12, -77);
        cairo_close_path(cr);
        FillOutlined(cr, trim);
    }
    // Held item, in the suit's colour.
    if (rank == 13) {  // sword upright beside the king
        // Blade, guard and grip share the centre line x = 36. The guard comes second and hides the
        // lowest 2 units of the blade.
        cairo_rectangle(cr, 34, -86, 4, 62);
        FillOutlined(cr, Hex(0xD9DDE3));
        cairo_rectangle(cr, 27, -26, 18, 5);
        FillOutlined(cr, suitColor);
        cairo_rectangle(cr, 33.5, -21, 5, 14);
        FillOutlined(cr, trim);
    } else if (rank == 12) {  // a flower
        cairo_move_to(cr, -36, -10);
        cairo_curve_to(cr, -40, -40, -34, -60, -36, -70);
        cairo_set_line_width(cr, 2.2);
        SetColor(cr, Hex(0x2E7D32));
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            // Petal centres lie on a circle of radius 6, 72 degrees apart, starting at (-30, -74).
            // They cover the end of the stem, and the centre drawn afterwards covers where they
            // meet.
            cairo_arc(cr, -36 + 6 * std::cos(a), -74 + 6 * std::sin(a), 4.5, 0, 2 * M_PI);
            FillOutlined(cr, suitColor);
        }
        cairo_arc(cr, -36, -74, 3, 0, 2 * M_PI);
        FillOutlined(cr, trim);
    } else {  // a halberd
        cairo_rectangle(cr, -40, -82, 3.5, 76);
        FillOutlined(cr, Hex(0x8B5A2B));
        // The point is centred on the shaft, whose middle is -40 + 3.5 / 2 = -38.25. The blade
        // below starts from the shaft's right edge at -36.5.
        cairo_move_to(cr, -38.25, -96);
        cairo_line_to(cr, -32, -84);
        cairo_line_to(cr, -44.5, -84);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xD9DDE3));
        cairo_move_to(cr, -36.5, -80);
        cairo_curve_to(cr, -26, -82, -24, -72, -36.5, -70);
        cairo_close_path(cr);
        FillOutlined(cr, suitColor);
    }
}

}  // namespace

void DrawCourtPanel(cairo_t* cr, const FaceStyle& style, Suit suit, int rank, Rgb suitColor) {
    // The panel: a light wash inside a frame in the suit's colour.
    cairo_save(cr);
    cairo_rectangle(cr, PanelX, PanelY, PanelW, PanelH);
    // At 16% opacity the paper shows through, so the tint depends on what Blank painted first.
    cairo_set_source_rgba(cr, style.courtTrim.r, style.courtTrim.g, style.courtTrim.b, 0.16);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColor(cr, suitColor);
    cairo_stroke(cr);
    const double cx = PanelX + PanelW / 2, cy = PanelY + PanelH / 2;
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The half turn about the panel's centre makes the same upward-pointing figure hang upside
        // down in the lower half.
        if (half == 1) cairo_rotate(cr, M_PI);
        // The clip runs from y = -89 to 0, so neither figure crosses the centre line, and its
        // 1-pixel inset spares the inner half of the frame's stroke. It must be undone after each
        // half: clips intersect, and the two halves have no area in common.
        cairo_rectangle(cr, -PanelW / 2 + 1, -PanelH / 2 + 1, PanelW - 2, PanelH / 2 - 1);
        cairo_clip(cr);
        cairo_save(cr);
        // Shrinks the figure to fit a half that is 90 high: the halberd's tip at -96 comes to
        // about -89.3, close to the edge of the clip.
        cairo_scale(cr, 0.93, 0.93);
        HalfFigure(cr, style, suit, rank, suitColor);
        cairo_restore(cr);
        // The suit's pip in the panel's corner.
        SetColor(cr, suitColor);
        // Outside the 0.93 scale, so the pip keeps its full size, and after the figure, so nothing
        // covers it. The two passes put it at (56, 63) and (144, 217).
        Pip(cr, suit, -PanelW / 2 + 12, -PanelH / 2 + 13, 16);
        cairo_restore(cr);
    }
    // The dividing line between the two heads.
    cairo_move_to(cr, PanelX, cy + 6);
    cairo_line_to(cr, PanelX + PanelW, cy - 6);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, suitColor);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawJesterPanel(cairo_t* cr, const FaceStyle& style, Suit suit, Rgb suitColor) {
    // The origin is 18 below the card's middle, which makes room above the hat for the suit pip at
    // y = 36.
    const double cx = CardWidth / 2.0, cy = CardHeight / 2.0 + 18;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Ruff collar: a zigzag ring.
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
        const double a = M_PI + i * M_PI / 24;
        const double r = i % 2 ? 46 : 36;
        // The two minus signs cancel, so y is 10 + 0.55 * r * sin(a), which arches upwards for
        // angles from pi to 2 pi. Radii alternate between 36 and 46; both end points have an even
        // i, so the shape runs from (-36, 10) to (36, 10) and closes with a level line.
        const double x = r * std::cos(a), y = 10 + r * 0.55 * std::sin(-a) * -1;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFFFFF));
    // Body below the collar.
    cairo_move_to(cr, -40, 14);
    cairo_curve_to(cr, -44, 40, -40, 62, -34, 74);
    cairo_line_to(cr, 34, 74);
    cairo_curve_to(cr, 40, 62, 44, 40, 40, 14);
    cairo_close_path(cr);
    FillOutlined(cr, style.courtA);
    // The right half is painted over the finished body. It retraces the body's right edge, so the
    // outlines coincide, and its left side gives the seam at x = 0.
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 40, 14);
    cairo_curve_to(cr, 44, 40, 40, 62, 34, 74);
    cairo_line_to(cr, 0, 74);
    cairo_close_path(cr);
    FillOutlined(cr, style.courtB);
    SetColor(cr, style.courtTrim);
    Pip(cr, suit, -18, 44, 18);
    Pip(cr, suit, 18, 44, 18);
    // Head.
    cairo_arc(cr, 0, -12, 22, 0, 2 * M_PI);
    FillOutlined(cr, Skin);
    SetColor(cr, Ink);
    cairo_arc(cr, -8, -15, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 8, -15, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 0, -9, 11, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0xB0303A));
    cairo_stroke(cr);
    cairo_arc(cr, -13, -6, 4, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 0.3, 0.3, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, 13, -6, 4, 0, 2 * M_PI);
    cairo_fill(cr);
    // Three-pointed hat with bells.
    const Rgb parts[3] = {style.courtA, style.courtB, style.courtA};
    const double tips[3][2] = {{-52, -44}, {0, -86}, {52, -44}};
    for (int i = 0; i < 3; ++i) {
        // Each point of the hat is 16 wide at its base, and the bases touch: -24 to -8, -8 to 8,
        // and 8 to 24.
        cairo_move_to(cr, -24 + i * 16, -26);
        cairo_curve_to(cr, -20 + i * 16, -50, tips[i][0] * 0.6, tips[i][1] * 0.9, tips[i][0], tips[i][1]);
        cairo_curve_to(cr, tips[i][0] * 0.5, tips[i][1] * 0.6, -6 + i * 16, -40, -8 + i * 16, -26);
        cairo_close_path(cr);
        FillOutlined(cr, parts[i]);
    }
    // The band spans y = -30 to -22 and hides the bases at -26, so it has to follow the loop. The
    // bells come last, over the tips.
    cairo_rectangle(cr, -25, -30, 50, 8);
    FillOutlined(cr, style.courtTrim);
    for (const auto& t : tips) {
        cairo_arc(cr, t[0], t[1], 5, 0, 2 * M_PI);
        FillOutlined(cr, style.courtTrim);
    }
    cairo_restore(cr);
    // The suit this joker stands for, above the figure.
    SetColor(cr, suitColor);
    // Uses card coordinates again, which is why it stands after the restore.
    Pip(cr, suit, CardWidth / 2.0, 36, 22);
}

}  // namespace Art
