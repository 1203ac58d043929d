/*
 * Draws mostly white sprites on transparent ARGB32 cairo surfaces, leaving colour to whoever tints
 * them. Each picture gets a surface and context from one helper, is painted, and then gives up its
 * context while the surface goes on to the caller. Soft round glows share a single radial fade and
 * differ in size and strength.
 */
#include "tools/art/effects.h"

#include <cmath>

namespace Art {
namespace {

// A new image surface starts fully transparent, so undrawn pixels stay clear. The context holds
// its own reference to the surface, so destroying it finishes the drawing and leaves the returned
// surface alive.
cairo_surface_t* Canvas(int w, int h, cairo_t** cr) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    *cr = cairo_create(s);
    return s;
}

// A radial fade from `alpha` in the middle to nothing at the edge.
cairo_surface_t* RadialGlow(int size, double alpha) {
    cairo_t* cr = nullptr;
    cairo_surface_t* s = Canvas(size, size, &cr);
    const double c = size / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    // This stop makes the fade drop faster than a straight line: with alpha 1 it gives 0.45 here,
    // where a line would still have 0.55.
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    return s;
}

}  // namespace

std::vector<SkinSprite> DrawEffects() {
    std::vector<SkinSprite> out;
    cairo_t* cr = nullptr;
    out.push_back({"glow", RadialGlow(256, 1.0), {}});
    out.push_back({"arc_dot", RadialGlow(32, 1.0), {}});
    out.push_back({"particle", RadialGlow(24, 1.0), {}});
    {
        // A card-shaped halo: blurred by stacking wider, fainter frames.
        cairo_surface_t* s = Canvas(280, 360, &cr);
        // Frames run from the widest, 272 by 352 at (4, 4), down to the card's own 200 by 280 at
        // (40, 40). All 13 overlap in the middle and build up to about 0.55 opacity, while the
        // outer rim keeps 0.06.
        for (int i = 12; i >= 0; --i) {
            RoundedRect(cr, 40 - i * 3, 40 - i * 3, 200 + i * 6, 280 + i * 6, 16 + i * 3);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
        out.push_back({"card_glow", s, {}});
    }
    {
        cairo_surface_t* s = Canvas(220, 300, &cr);
        // The stroke reaches 4 to each side of the path, so the inset of 6 leaves 2 clear pixels.
        // Corners end at 6 + 20 = 26, inside the border of 30, so stretching touches straight
        // sides alone.
        RoundedRect(cr, 6, 6, 208, 288, 20);
        cairo_set_line_width(cr, 8);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
        cairo_destroy(cr);
        out.push_back({"card_outline", s, {30, 30, 30, 30}});
    }
    {
        cairo_surface_t* s = Canvas(200, 280, &cr);
        RoundedRect(cr, 0, 0, 200, 280, 14);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
        cairo_destroy(cr);
        out.push_back({"card_flash", s, {}});
    }
    {
        // A four-pointed spark.
        cairo_surface_t* s = Canvas(48, 48, &cr);
        cairo_move_to(cr, 24, 0);
        cairo_curve_to(cr, 27, 20, 28, 21, 48, 24);
        cairo_curve_to(cr, 28, 27, 27, 28, 24, 48);
        cairo_curve_to(cr, 21, 28, 20, 27, 0, 24);
        cairo_curve_to(cr, 20, 21, 21, 20, 24, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
        out.push_back({"spark", s, {}});
    }
    {
        cairo_surface_t* s = Canvas(160, 160, &cr);
        cairo_arc(cr, 80, 80, 72, 0, 2 * M_PI);
        cairo_set_line_width(cr, 8);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
        cairo_destroy(cr);
        out.push_back({"tap_ring", s, {}});
    }
    out.push_back({"tap_glow", RadialGlow(160, 0.8), {}});
    {
        // Dark edges fading to a clear middle, stretched over the table.
        cairo_surface_t* s = Canvas(256, 256, &cr);
        // The corners lie about 181 from the centre, so a radius of 182 brings them almost to the
        // full 0.55.
        cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 60, 128, 128, 182);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_destroy(cr);
        out.push_back({"vignette", s, {}});
    }
    return out;
}

// Number 1 gives the flourish and any other number the crest. The caller must destroy the surface.
cairo_surface_t* DrawBackgroundElement(int number) {
    // Both are centred on the card area's upper left corner: they are drawn in
    // the quarter above and to the right of their middle.
    cairo_t* cr = nullptr;
    cairo_surface_t* s = Canvas(320, 320, &cr);
    cairo_set_source_rgba(cr, 0.95, 0.78, 0.35, 0.85);
    if (number == 1) {
        cairo_set_line_width(cr, 5);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 160, 160, 150 - i * 40, 1.5 * M_PI, 2 * M_PI);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 5; ++i) {
            // Dots sit in the middle of five equal slices of the quarter, at 9, 27, 45, 63 and 81
            // degrees past the top, on the outermost arc.
            const double a = 1.5 * M_PI + (i + 0.5) * (M_PI / 2) / 5;
            cairo_arc(cr, 160 + 150 * std::cos(a), 160 + 150 * std::sin(a), 7, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {
        cairo_move_to(cr, 200, 40);
        cairo_line_to(cr, 280, 40);
        cairo_line_to(cr, 280, 90);
        cairo_curve_to(cr, 280, 120, 240, 140, 240, 140);
        cairo_curve_to(cr, 240, 140, 200, 120, 200, 90);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 5);
        // Preserving the path lets the fill below reuse it; that fill also tints the inner half of
        // the outline.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0.45, 0.08, 0.08, 0.6);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.95, 0.78, 0.35, 0.9);
        Pip(cr, Suit::Hearts, 240, 84, 40);
    }
    cairo_destroy(cr);
    return s;
}

}  // namespace Art
