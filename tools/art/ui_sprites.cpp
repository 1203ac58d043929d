/*
 * Paints one five-pointed star twice, solid and hollow, as 128 x 128 sprites in white and greys.
 * StarPath only lays the outline on the caller's context; Star makes a surface, then chooses the
 * fill and the rim, and DrawUiSprites names the two results. Star destroys its drawing context but
 * leaves the surface to whoever takes the sprite.
 */
#include "tools/art/ui_sprites.h"

#include <cmath>

namespace Art {

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    // The star's points reach a little lower than its top; centre it on its own height.
    const double dy = outer * (1 - std::cos(M_PI / 5)) / 2;
    // Steps of 36 degrees from straight up, even ones on the points and odd ones on the notches.
    // With outer 58 and centre 64 the star spans about y 11.5 to 116.5.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double x = cx + r * std::cos(a), y = cy + dy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

namespace {

constexpr int StarSize = 128;

cairo_surface_t* Star(bool filled) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, StarSize, StarSize);
    cairo_t* cr = cairo_create(s);
    const double outer = 58, inner = 25;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StarPath(cr, StarSize / 2.0, StarSize / 2.0, outer, inner);
    if (filled) {
        // Light at the top, a little shade towards the lower points.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, StarSize - 8);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.82, 0.82, 0.82, 1);
        cairo_set_source(cr, p);
        // Preserve keeps the path, which the stroke below still needs.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        cairo_set_line_width(cr, 6);
        cairo_set_source_rgba(cr, 0.72, 0.72, 0.72, 1);
        cairo_stroke(cr);
    } else {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 7);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    return s;
}

}  // namespace

std::vector<SkinSprite> DrawUiSprites() {
    return {{"rate_star", Star(true), {}}, {"rate_star_empty", Star(false), {}}};
}

}  // namespace Art
