#include "tools/art/theme_sprites.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "tools/art/ui_sprites.h"

namespace Art {
namespace {

constexpr int Icon = 96;

struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    explicit Canvas(int w, int h = -1)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h < 0 ? w : h)), cr(cairo_create(surface)) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    }
    cairo_surface_t* Done() {
        cairo_destroy(cr);
        return surface;
    }
};

// A closed path through `points`.
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
        first = false;
    }
    cairo_close_path(cr);
}

cairo_surface_t* Panel(int size, double radius) {
    Canvas c(size);
    RoundedRect(c.cr, 0, 0, size, size, radius);
    cairo_fill(c.cr);
    return c.Done();
}

cairo_surface_t* Star(bool solid) {
    Canvas c(Icon);
    StarPath(c.cr, Icon / 2.0, Icon / 2.0, 42, 18);
    if (solid) {
        cairo_fill(c.cr);
    } else {
        cairo_set_line_width(c.cr, 6);
        cairo_stroke(c.cr);
    }
    return c.Done();
}

void CupPath(cairo_t* cr) {
    // Bowl, stem and foot of a trophy cup.
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 72, 14);
    cairo_curve_to(cr, 72, 44, 62, 58, 52, 60);
    cairo_line_to(cr, 52, 70);
    cairo_line_to(cr, 64, 80);
    cairo_line_to(cr, 32, 80);
    cairo_line_to(cr, 44, 70);
    cairo_line_to(cr, 44, 60);
    cairo_curve_to(cr, 34, 58, 24, 44, 24, 14);
    cairo_close_path(cr);
}

cairo_surface_t* Cup(bool solid) {
    Canvas c(Icon);
    cairo_set_line_width(c.cr, 6);
    CupPath(c.cr);
    if (solid) {
        cairo_fill(c.cr);
        // The handles.
        cairo_arc(c.cr, 24, 30, 12, M_PI / 2, 3 * M_PI / 2);
        cairo_stroke(c.cr);
        cairo_arc_negative(c.cr, 72, 30, 12, M_PI / 2, -M_PI / 2);
        cairo_stroke(c.cr);
    } else {
        cairo_stroke(c.cr);
    }
    return c.Done();
}

cairo_surface_t* Medal() {
    Canvas c(Icon);
    Polygon(c.cr, {{30, 6}, {44, 40}, {52, 40}, {66, 6}, {56, 6}, {48, 26}, {40, 6}});
    cairo_fill(c.cr);
    cairo_arc(c.cr, 48, 60, 28, 0, 2 * M_PI);
    cairo_fill(c.cr);
    // A star punched out of the medal.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    StarPath(c.cr, 48, 60, 16, 7);
    cairo_fill(c.cr);
    return c.Done();
}

// A chevron pointing along `angle` (0 is right).
cairo_surface_t* Arrow(double angle) {
    Canvas c(Icon);
    cairo_translate(c.cr, Icon / 2.0, Icon / 2.0);
    cairo_rotate(c.cr, angle);
    cairo_set_line_width(c.cr, 12);
    cairo_move_to(c.cr, -12, -28);
    cairo_line_to(c.cr, 16, 0);
    cairo_line_to(c.cr, -12, 28);
    cairo_stroke(c.cr);
    return c.Done();
}

cairo_surface_t* Gift() {
    Canvas c(Icon);
    cairo_rectangle(c.cr, 14, 34, 68, 16);
    cairo_rectangle(c.cr, 20, 54, 56, 34);
    cairo_fill(c.cr);
    // The ribbon's bows.
    cairo_set_line_width(c.cr, 6);
    cairo_arc(c.cr, 38, 24, 9, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    cairo_arc(c.cr, 58, 24, 9, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    // The ribbon down the middle, cut out.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(c.cr, 45, 34, 6, 54);
    cairo_rectangle(c.cr, 14, 50, 68, 4);
    cairo_fill(c.cr);
    return c.Done();
}

cairo_surface_t* Loader() {
    Canvas c(Icon);
    cairo_set_line_width(c.cr, 10);
    cairo_arc(c.cr, Icon / 2.0, Icon / 2.0, 34, -M_PI / 2, M_PI);
    cairo_stroke(c.cr);
    return c.Done();
}

cairo_surface_t* Avatar() {
    Canvas c(Icon);
    cairo_arc(c.cr, 48, 48, 46, 0, 2 * M_PI);
    cairo_clip(c.cr);
    cairo_set_source_rgba(c.cr, 1, 1, 1, 0.35);
    cairo_paint(c.cr);
    cairo_set_source_rgba(c.cr, 1, 1, 1, 1);
    cairo_arc(c.cr, 48, 38, 17, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_arc(c.cr, 48, 96, 34, M_PI, 2 * M_PI);
    cairo_fill(c.cr);
    return c.Done();
}

cairo_surface_t* NoWifi() {
    Canvas c(Icon);
    cairo_set_line_width(c.cr, 8);
    for (double r : {40.0, 26.0, 12.0}) {
        cairo_arc(c.cr, 48, 78, r, -3 * M_PI / 4, -M_PI / 4);
        cairo_stroke(c.cr);
    }
    cairo_arc(c.cr, 48, 78, 5, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_move_to(c.cr, 16, 16);
    cairo_line_to(c.cr, 80, 84);
    cairo_stroke(c.cr);
    return c.Done();
}

cairo_surface_t* Lock() {
    Canvas c(Icon);
    cairo_set_line_width(c.cr, 9);
    cairo_arc(c.cr, 48, 38, 18, M_PI, 2 * M_PI);
    cairo_line_to(c.cr, 66, 48);
    cairo_move_to(c.cr, 30, 48);
    cairo_line_to(c.cr, 30, 38);
    cairo_stroke(c.cr);
    RoundedRect(c.cr, 18, 46, 60, 42, 8);
    cairo_fill(c.cr);
    // The keyhole.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(c.cr, 48, 62, 6, 0, 2 * M_PI);
    cairo_rectangle(c.cr, 45, 62, 6, 14);
    cairo_fill(c.cr);
    return c.Done();
}

// A coin: a disc with a rim and a star struck in its face.
cairo_surface_t* Coin() {
    Canvas c(Icon);
    cairo_arc(c.cr, 48, 48, 44, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(c.cr, 5);
    cairo_arc(c.cr, 48, 48, 34, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    StarPath(c.cr, 48, 48, 20, 9);
    cairo_fill(c.cr);
    return c.Done();
}

// A jester's cap: three points, each with a bell, over a band.
cairo_surface_t* Joker() {
    Canvas c(Icon);
    cairo_move_to(c.cr, 14, 74);
    cairo_curve_to(c.cr, 14, 50, 8, 34, 10, 20);
    cairo_curve_to(c.cr, 26, 30, 36, 40, 40, 54);
    cairo_curve_to(c.cr, 42, 36, 44, 22, 48, 10);
    cairo_curve_to(c.cr, 52, 22, 54, 36, 56, 54);
    cairo_curve_to(c.cr, 60, 40, 70, 30, 86, 20);
    cairo_curve_to(c.cr, 88, 34, 82, 50, 82, 74);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
    RoundedRect(c.cr, 10, 74, 76, 14, 6);
    cairo_fill(c.cr);
    for (const auto& [x, y] : {std::pair{10.0, 16.0}, std::pair{48.0, 8.0}, std::pair{86.0, 16.0}}) {
        cairo_arc(c.cr, x, y, 7, 0, 2 * M_PI);
        cairo_fill(c.cr);
    }
    return c.Done();
}

// A light bulb with its screw base.
cairo_surface_t* Hint() {
    Canvas c(Icon);
    cairo_arc(c.cr, 48, 38, 28, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(c.cr, 60, 70);
    cairo_line_to(c.cr, 36, 70);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
    RoundedRect(c.cr, 34, 74, 28, 7, 3);
    cairo_fill(c.cr);
    RoundedRect(c.cr, 37, 84, 22, 7, 3);
    cairo_fill(c.cr);
    // The glow inside, cut out.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(c.cr, 5);
    cairo_arc(c.cr, 48, 38, 16, M_PI * 1.1, M_PI * 1.6);
    cairo_stroke(c.cr);
    return c.Done();
}

// An arrow turning back on itself, anticlockwise.
// A circular arrow: the undo arrow turning back to the left, or its mirror image (retry) turning on.
cairo_surface_t* CircleArrow(bool mirrored) {
    Canvas c(Icon);
    if (mirrored) {
        cairo_translate(c.cr, Icon, 0);
        cairo_scale(c.cr, -1, 1);
    }
    cairo_set_line_width(c.cr, 12);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(c.cr, 52, 54, 28, -M_PI * 0.95, M_PI * 0.6);
    cairo_stroke(c.cr);
    // The head, at the arc's start, pointing up and to the left.
    Polygon(c.cr, {{8, 50}, {26, 24}, {40, 56}});
    cairo_fill(c.cr);
    return c.Done();
}

cairo_surface_t* Undo() {
    return CircleArrow(false);
}

// A gear: a toothed wheel with a hole.
cairo_surface_t* Gear() {
    Canvas c(Icon);
    cairo_translate(c.cr, 48, 48);
    for (int i = 0; i < 8; ++i) {
        cairo_save(c.cr);
        cairo_rotate(c.cr, i * M_PI / 4);
        cairo_rectangle(c.cr, -8, -44, 16, 20);
        cairo_restore(c.cr);
    }
    cairo_fill(c.cr);
    cairo_arc(c.cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(c.cr, 0, 0, 12, 0, 2 * M_PI);
    cairo_fill(c.cr);
    return c.Done();
}

// A disc with a mark cut out of it: "i" for about, a question mark for help and how to play.
cairo_surface_t* Mark(bool question) {
    Canvas c(Icon);
    cairo_arc(c.cr, 48, 48, 44, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(c.cr, 11);
    if (question) {
        cairo_arc(c.cr, 48, 36, 14, M_PI, M_PI * 2.3);
        cairo_line_to(c.cr, 48, 58);
        cairo_stroke(c.cr);
        cairo_arc(c.cr, 48, 72, 7, 0, 2 * M_PI);
    } else {
        cairo_arc(c.cr, 48, 26, 7, 0, 2 * M_PI);
        cairo_fill(c.cr);
        cairo_rectangle(c.cr, 42, 40, 12, 36);
    }
    cairo_fill(c.cr);
    return c.Done();
}

// A tick from (x, y): down to the right, then up to the right (with the current operator).
void Tick(cairo_t* cr, double x, double y) {
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 12, y + 12);
    cairo_line_to(cr, x + 34, y - 12);
    cairo_stroke(cr);
}

// A speech bubble (the support tickets).
cairo_surface_t* Bubble() {
    Canvas c(Icon);
    RoundedRect(c.cr, 8, 14, 80, 56, 14);
    cairo_fill(c.cr);
    Polygon(c.cr, {{24, 66}, {20, 88}, {46, 68}});
    cairo_fill(c.cr);
    return c.Done();
}

// A shield with a tick (privacy).
cairo_surface_t* Shield() {
    Canvas c(Icon);
    cairo_move_to(c.cr, 48, 6);
    cairo_curve_to(c.cr, 64, 16, 76, 18, 86, 18);
    cairo_curve_to(c.cr, 86, 56, 72, 78, 48, 90);
    cairo_curve_to(c.cr, 24, 78, 10, 56, 10, 18);
    cairo_curve_to(c.cr, 20, 18, 32, 16, 48, 6);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    Tick(c.cr, 30, 48);
    return c.Done();
}

// A house (the main tab).
cairo_surface_t* House() {
    Canvas c(Icon);
    Polygon(c.cr, {{48, 8}, {90, 46}, {78, 46}, {78, 88}, {18, 88}, {18, 46}, {6, 46}});
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(c.cr, 40, 58, 16, 30);
    cairo_fill(c.cr);
    return c.Done();
}

// A calendar page: its frame with the days' space cut out, and its two rings.
void CalendarPage(cairo_t* cr) {
    RoundedRect(cr, 10, 16, 76, 72, 10);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 18, 38, 60, 42);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, 26, 6, 8, 18);
    cairo_rectangle(cr, 62, 6, 8, 18);
    cairo_fill(cr);
}

// A calendar page with its days (the daily tab).
cairo_surface_t* Calendar() {
    Canvas c(Icon);
    CalendarPage(c.cr);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) cairo_rectangle(c.cr, 24 + col * 18, 44 + row * 18, 12, 12);
    cairo_fill(c.cr);
    return c.Done();
}

// A plain disc, for round badges and buttons that the screens tint.
cairo_surface_t* Disc() {
    Canvas c(Icon);
    cairo_arc(c.cr, 48, 48, 46, 0, 2 * M_PI);
    cairo_fill(c.cr);
    return c.Done();
}

// A cross of two rounded strokes (close buttons).
cairo_surface_t* Cross() {
    Canvas c(Icon);
    cairo_set_line_width(c.cr, 12);
    cairo_move_to(c.cr, 24, 24);
    cairo_line_to(c.cr, 72, 72);
    cairo_move_to(c.cr, 72, 24);
    cairo_line_to(c.cr, 24, 72);
    cairo_stroke(c.cr);
    return c.Done();
}

// A calendar page whose day is ticked off (a deal a day).
cairo_surface_t* CalendarTick() {
    Canvas c(Icon);
    CalendarPage(c.cr);
    Tick(c.cr, 32, 58);
    return c.Done();
}

// A day's progress ring, most of it filled, its knob at the fill's end and a
// star in the middle (a won day counts towards the month's cup).
cairo_surface_t* DayRing() {
    Canvas c(Icon);
    cairo_set_source_rgba(c.cr, 1, 1, 1, 0.4);
    cairo_set_line_width(c.cr, 10);
    cairo_arc(c.cr, 48, 48, 38, 0, 2 * M_PI);
    cairo_stroke(c.cr);
    cairo_set_source_rgba(c.cr, 1, 1, 1, 1);
    const double end = -M_PI / 2 + 1.5 * M_PI;
    cairo_arc(c.cr, 48, 48, 38, -M_PI / 2, end);
    cairo_stroke(c.cr);
    cairo_arc(c.cr, 48 + 38 * std::cos(end), 48 + 38 * std::sin(end), 9, 0, 2 * M_PI);
    cairo_fill(c.cr);
    StarPath(c.cr, 48, 48, 22, 9.5);
    cairo_fill(c.cr);
    return c.Done();
}

// A three-step podium with a question mark over its top step: the place
// that the first games will tell.
cairo_surface_t* PodiumQuestion() {
    Canvas c(Icon);
    RoundedRect(c.cr, 34, 56, 28, 34, 3);
    RoundedRect(c.cr, 8, 68, 26, 22, 3);
    RoundedRect(c.cr, 62, 74, 26, 16, 3);
    cairo_fill(c.cr);
    cairo_set_line_width(c.cr, 8);
    cairo_arc(c.cr, 48, 20, 11, M_PI, M_PI * 2.3);
    cairo_line_to(c.cr, 48, 36);
    cairo_stroke(c.cr);
    cairo_arc(c.cr, 48, 47, 4.5, 0, 2 * M_PI);
    cairo_fill(c.cr);
    return c.Done();
}

// A four-pointed sparkle.
cairo_surface_t* Sparkle() {
    Canvas c(Icon);
    cairo_move_to(c.cr, 48, 4);
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 2;
        const double b = a + M_PI / 2;
        cairo_curve_to(c.cr, 48 + 8 * std::cos(a + M_PI / 4) * 0.7, 48 + 8 * std::sin(a + M_PI / 4) * 0.7,
                       48 + 8 * std::cos(a + M_PI / 4) * 0.7, 48 + 8 * std::sin(a + M_PI / 4) * 0.7,
                       48 + 44 * std::cos(b), 48 + 44 * std::sin(b));
    }
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
    return c.Done();
}

// A felt tile: light grey with a fine diagonal grain and four suit signs,
// the lower row shifted by half a step, so that the tiles join seamlessly.
cairo_surface_t* FeltTile() {
    constexpr int Size = 192;
    Canvas c(Size);
    cairo_set_source_rgb(c.cr, 0.92, 0.92, 0.92);
    cairo_paint(c.cr);
    cairo_set_line_width(c.cr, 1.5);
    cairo_set_source_rgba(c.cr, 0, 0, 0, 0.05);
    for (int d = -Size; d < Size; d += 8) {
        cairo_move_to(c.cr, d, Size);
        cairo_line_to(c.cr, d + Size, 0);
    }
    cairo_stroke(c.cr);
    cairo_set_source_rgba(c.cr, 0, 0, 0, 0.1);
    const double half = Size / 2.0;
    // The shifted row's signs straddle the tile's sides: each is drawn on both.
    Pip(c.cr, Suit::Spades, half / 2, half / 2, 30);
    Pip(c.cr, Suit::Hearts, half + half / 2, half / 2, 30);
    for (double x : {0.0, double(Size)}) Pip(c.cr, Suit::Diamonds, x, half + half / 2, 30);
    Pip(c.cr, Suit::Clubs, half, half + half / 2, 30);
    return c.Done();
}

// A night-sky tile: mid grey with stars from a fixed sequence (every build
// draws the same sky), each drawn again across the edges it crosses.
cairo_surface_t* MidnightTile() {
    constexpr int Size = 256;
    Canvas c(Size);
    cairo_set_source_rgb(c.cr, 0.42, 0.42, 0.42);
    cairo_paint(c.cr);
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 28; ++i) {
        const double x = next() * Size, y = next() * Size;
        const double r = 1.2 + 3.0 * next() * next();
        cairo_set_source_rgba(c.cr, 1, 1, 1, 0.55 + 0.45 * next());
        for (int dx : {-Size, 0, Size})
            for (int dy : {-Size, 0, Size}) {
                cairo_arc(c.cr, x + dx, y + dy, r, 0, 2 * M_PI);
                cairo_fill(c.cr);
            }
    }
    return c.Done();
}

}  // namespace

std::vector<SkinSprite> DrawThemeSprites() {
    return {
        {"background", Panel(64, 16), {24, 24, 24, 24}},
        {"background2", Panel(64, 8), {16, 16, 16, 16}},
        {"button_base", Panel(96, 32), {40, 40, 40, 40}},
        {"star_locked", Star(false), {}},
        {"star_unlocked", Star(true), {}},
        {"cup_locked", Cup(false), {}},
        {"cup_unlocked", Cup(true), {}},
        {"award_icon", Medal(), {}},
        {"arrow_right", Arrow(0), {}},
        {"arrow_up", Arrow(-M_PI / 2), {}},
        {"arrow_down", Arrow(M_PI / 2), {}},
        {"reward_icon", Gift(), {}},
        {"loader", Loader(), {}},
        {"avatar_default", Avatar(), {}},
        {"no_wifi", NoWifi(), {}},
        {"lock", Lock(), {}},
        {"coin", Coin(), {}},
        {"booster_joker", Joker(), {}},
        {"booster_hint", Hint(), {}},
        {"booster_undo", Undo(), {}},
        {"retry", CircleArrow(true), {}},
        {"gear", Gear(), {}},
        {"info", Mark(false), {}},
        {"question", Mark(true), {}},
        {"tickets", Bubble(), {}},
        {"shield", Shield(), {}},
        {"tab_home", House(), {}},
        {"tab_daily", Calendar(), {}},
        {"disc", Disc(), {}},
        {"cross", Cross(), {}},
        {"calendar_tick", CalendarTick(), {}},
        {"day_ring", DayRing(), {}},
        {"podium_question", PodiumQuestion(), {}},
        {"sparkle", Sparkle(), {}},
    };
}

std::vector<SkinSprite> DrawMenuBackdrops() {
    return {{"main_screen_felt", FeltTile(), {}}, {"main_screen_midnight", MidnightTile(), {}}};
}

}  // namespace Art
