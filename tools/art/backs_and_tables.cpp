/*
 * Paints the table backgrounds and the skin sprites as cairo image surfaces and hands them to the
 * caller, who owns them. DrawBackground looks up a colour pair and a motif, lays a radial gradient
 * and draws faint white lines over it. DrawSkin makes the sprites one after another, each on a
 * transparent canvas with its own context, and returns them with their names and 9-slice borders.
 * The sprites' sizes derive from the card's size or are fixed in pixels, while a background scales
 * with its width.
 */
#include "tools/art/backs_and_tables.h"

#include <cmath>

#include "tools/art/card_faces.h"

namespace Art {

namespace {

// Interpolates each channel linearly: t = 0 gives a and t = 1 gives b. For the green felt at t =
// 0.55, red goes from 46 to 15 and lands near 29 on a 0..255 scale.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

// The number counts from 1 and wraps above 9, so 10 gives the first table again. The caller must
// destroy the returned surface.
cairo_surface_t* DrawBackground(int number, int width, int height) {
    struct Table {
        Rgb centre;
        Rgb edge;
        int motif;  // 0 none, 1 diamonds, 2 arcs, 3 planks
    };
    const Table tables[9] = {
        {Hex(0x2E8B57), Hex(0x0F3D24), 0},  // green felt
        {Hex(0x2F6DB5), Hex(0x0E2748), 1},  // blue
        {Hex(0xB03A3A), Hex(0x4A1010), 0},  // red
        {Hex(0x7A4FB3), Hex(0x2A1745), 2},  // purple
        {Hex(0x1F9A9A), Hex(0x0A3B3B), 1},  // teal
        {Hex(0x5A5F66), Hex(0x1E2024), 2},  // graphite
        {Hex(0xA0693A), Hex(0x4A2A12), 3},  // wood
        {Hex(0x25346E), Hex(0x0A1230), 2},  // navy
        {Hex(0x8A2450), Hex(0x33091D), 1},  // burgundy
    };
    const Table& t = tables[(number - 1) % 9];
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(s);
    // Motif sizes are given for a picture 1080 wide. At a width of 216, k is 0.2 and the 90-unit
    // line spacing becomes 18 pixels, so a preview keeps the look of the full picture.
    const double k = width / 1080.0;
    // The light sits a little above the middle. At 1080 x 1920 the radius is about 1366 and the
    // farthest corner about 1238 away, so even the bottom corners stop just short of the pure edge
    // colour.
    cairo_pattern_t* g = cairo_pattern_create_radial(width / 2.0, height * 0.42, 0, width / 2.0, height * 0.42,
                                                     std::hypot(width, height) * 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0, t.centre.r, t.centre.g, t.centre.b);
    // At 0.6 of the radius only 55% of the change is done, so the remaining 45% falls in the last
    // 0.4 and the picture darkens faster towards its rim.
    const Rgb mid = Mix(t.centre, t.edge, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, t.edge.r, t.edge.g, t.edge.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    if (t.motif == 1) {
        cairo_set_line_width(cr, 2 * k);
        // Each line shifts sideways by the full height, so the loop has to start at -height for
        // the lower left to be covered. One stroke for the whole path keeps crossings from being
        // blended twice.
        for (double d = -height; d < width + height; d += 90 * k) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + height, height);
            cairo_move_to(cr, d, height);
            cairo_line_to(cr, d + height, 0);
        }
        cairo_stroke(cr);
    } else if (t.motif == 2) {
        cairo_set_line_width(cr, 3 * k);
        for (double r = 120 * k; r < height; r += 120 * k) {
            // With y pointing down, angles from π to 2π are the upper half of the circle, rising
            // from a centre just below the picture.
            cairo_arc(cr, width / 2.0, height * 1.05, r, M_PI, 2 * M_PI);
            cairo_stroke(cr);
        }
    } else if (t.motif == 3) {
        cairo_set_line_width(cr, 3 * k);
        for (double x = 0; x < width; x += 135 * k) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, height);
        }
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        for (int i = 0; i < 40; ++i) {
            // 137 leaves 1 when divided by 8, so ellipse i falls on plank i % 8, near its middle.
            // The heights come from a fixed sequence, so each run draws the same wood.
            const double x = std::fmod(i * 137.0, 8.0) * 135 * k + 20 * k, y = std::fmod(i * 611.0, height);
            cairo_save(cr);
            cairo_translate(cr, x + 50 * k, y);
            cairo_scale(cr, 1, 4);
            cairo_arc(cr, 0, 0, 18 * k, 0, 2 * M_PI);
            // Restoring before the stroke leaves the path an ellipse four times as tall as wide
            // but gives its line an even thickness.
            cairo_restore(cr);
            cairo_set_line_width(cr, 2 * k);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    return s;
}

namespace {
// A dark, see-through card place with a light rim.
void PileOutline(cairo_t* cr) {
    // The inset of 3 leaves room for the 2 units by which the 4-wide rim reaches outwards.
    RoundedRect(cr, 3, 3, CardWidth - 6, CardHeight - 6, CardRadius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_stroke(cr);
}
}  // namespace

std::vector<SkinSprite> DrawSkin() {
    std::vector<SkinSprite> skin;
    // Every canvas call overwrites the shared cr, so a block has to destroy its context before the
    // next one starts. The surface stays alive through its own reference.
    auto canvas = [](int w, int h, cairo_t** cr) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        *cr = cairo_create(s);
        return s;
    };
    cairo_t* cr = nullptr;
    // Pile outline: a rounded frame, 9-sliced so piles can stretch it.
    {
        cairo_surface_t* s = canvas(CardWidth, CardHeight, &cr);
        PileOutline(cr);
        cairo_destroy(cr);
        skin.push_back({"pile_outline", s, {24, 24, 24, 24}});
    }
    // Foundation outlines: the pile outline with the ace sign and a suit.
    auto foundation = [&](const std::string& name, const Suit* suit) {
        cairo_surface_t* s = canvas(CardWidth, CardHeight, &cr);
        PileOutline(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
        CapText(cr, FontRole::Serif, "A", CardWidth / 2.0, suit ? 60 : 100, 80);
        if (suit) Pip(cr, *suit, CardWidth / 2.0, 200, 60);
        cairo_destroy(cr);
        skin.push_back({name, s, {}});
    };
    foundation("ace_sign", nullptr);
    for (Suit suit : AllSuits) foundation(std::string("foundation_") + SuitName(suit), &suit);
    // Empty waste: a ring with a cross; recycle: a circular arrow.
    {
        cairo_surface_t* s = canvas(128, 128, &cr);
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_arc(cr, 64, 64, 44, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_move_to(cr, 46, 46);
        cairo_line_to(cr, 82, 82);
        cairo_move_to(cr, 82, 46);
        cairo_line_to(cr, 46, 82);
        cairo_stroke(cr);
        cairo_destroy(cr);
        skin.push_back({"waste_empty", s, {}});
    }
    {
        cairo_surface_t* s = canvas(128, 128, &cr);
        cairo_set_line_width(cr, 11);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        // The arc sweeps 1.8π, or 324 degrees, clockwise on screen, leaving a gap at the upper
        // right for the arrow head.
        cairo_arc(cr, 64, 64, 40, -0.35 * M_PI, 1.45 * M_PI);
        cairo_stroke(cr);
        // Arrow head at the arc's end (angle 1.45π).
        const double a = 1.45 * M_PI, ex = 64 + 40 * std::cos(a), ey = 64 + 40 * std::sin(a);
        cairo_move_to(cr, ex + 24, ey - 2);
        cairo_line_to(cr, ex - 6, ey - 18);
        cairo_line_to(cr, ex - 4, ey + 16);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        skin.push_back({"waste_recycle", s, {}});
    }
    // Card shadow (soft, 9-sliced) and the selection glow.
    {
        const int pad = 16;
        cairo_surface_t* s = canvas(CardWidth + 2 * pad, CardHeight + 2 * pad, &cr);
        // Sixteen nested shapes add up: the outermost pixel ring gets one layer at 3.5%, the
        // middle gets all of them, about 43%. The radius grows with i so the corners stay
        // concentric.
        for (int i = pad; i > 0; --i) {
            RoundedRect(cr, pad - i, pad - i, CardWidth + 2 * i, CardHeight + 2 * i, CardRadius + i);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
        // A border of 40 is the 16 of padding plus the 24 that the pile outline uses, so the soft
        // corners are not stretched.
        skin.push_back({"card_shadow", s, {40, 40, 40, 40}});
    }
    {
        cairo_surface_t* s = canvas(CardWidth + 12, CardHeight + 12, &cr);
        // The stroke covers exactly the 6-pixel margin around a card, and its inner edge keeps the
        // card's own corner radius.
        RoundedRect(cr, 3, 3, CardWidth + 6, CardHeight + 6, CardRadius + 3);
        cairo_set_line_width(cr, 6);
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.2, 0.95);
        cairo_stroke(cr);
        cairo_destroy(cr);
        skin.push_back({"card_selection", s, {30, 30, 30, 30}});
    }
    // Per-suit rank signs (ghosted rank over suit) for the foundations.
    for (Suit suit : AllSuits) {
        for (int rank = 1; rank <= 13; ++rank) {
            cairo_surface_t* s = canvas(96, 128, &cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            const std::string r = RankName(rank);
            CapText(cr, FontRole::Serif, r, 48, 10, 44, r == "10" ? 0.8 : 1.0);
            Pip(cr, suit, 48, 92, 44);
            cairo_destroy(cr);
            skin.push_back({std::string("skin_") + SuitName(suit) + "_" + r, s, {}});
        }
    }
    return skin;
}

}  // namespace Art
