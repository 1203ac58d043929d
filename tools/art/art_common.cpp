/*
 * Drawing helpers for card art, built on cairo and FreeType, plus a packer that joins images into
 * one PNG with a JSON list of their places. LoadFonts has to run before CapText, which takes its
 * faces from the table filled there. Pip scales suit outlines drawn in a unit box to the wanted
 * place and size. AtlasWriter collects surfaces through Add, lays them out in Write and releases
 * them in its destructor.
 */
#include "tools/art/art_common.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace Art {

const char* SuitName(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return "clubs";
        case Suit::Diamonds:
            return "diamonds";
        case Suit::Hearts:
            return "hearts";
        case Suit::Spades:
            return "spades";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Ranks count from 1: 1 gives "A", 11 gives "J", 13 gives "K", while 0 or 14 gives "?".
const char* RankName(int rank) {
    static const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? names[rank - 1] : "?";
}

// Takes 0xRRGGBB and ignores higher bits. 0xff8000 becomes red 1.0, green 128/255 or about 0.502,
// and blue 0.
Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {
FT_Library g_ft = nullptr;
cairo_font_face_t* g_faces[3] = {nullptr, nullptr, nullptr};
}  // namespace

void LoadFonts(const std::string& fontDir) {
    if (!g_ft && FT_Init_FreeType(&g_ft) != 0) throw std::runtime_error("cannot start FreeType");
    // The order must match the numeric values of FontRole, since FontFace uses the role as an
    // index into the loaded faces.
    const char* files[3] = {"DejaVuSerif-Bold.ttf", "NotoSans-Bold.ttf", "NotoSans-Regular.ttf"};
    for (int i = 0; i < 3; ++i) {
        FT_Face face = nullptr;
        const std::string path = fontDir + "/" + files[i];
        if (FT_New_Face(g_ft, path.c_str(), 0, &face) != 0) throw std::runtime_error(path + ": not a readable font");
        // The cairo face goes on using the FreeType face, which is why that one is not freed here.
        g_faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
}

// Null until LoadFonts has run.
cairo_font_face_t* FontFace(FontRole role) {
    return g_faces[static_cast<int>(role)];
}

// Only adds to the path; filling or stroking is left to the caller. The radius should be at most
// half the shorter side, or the corner arcs overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new subpath the first arc would be joined by a line to wherever the path last
    // ended. The arcs run clockwise from the top right corner, and cairo adds the straight edges
    // between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// Shapes in a unit box: x in [-0.5, 0.5], y in [-0.5, 0.5], y down.
void HeartPath(cairo_t* cr) {
    // Starts at the bottom tip, goes up the left half to the notch at y -0.3, then repeats the
    // same points with x negated on the way back.
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.08, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.42, -0.3, -0.52, -0.2, -0.5);
    cairo_curve_to(cr, -0.08, -0.48, -0.02, -0.4, 0, -0.3);
    cairo_curve_to(cr, 0.02, -0.4, 0.08, -0.48, 0.2, -0.5);
    cairo_curve_to(cr, 0.3, -0.52, 0.5, -0.42, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.08, 0.12, 0.32, 0, 0.5);
    cairo_close_path(cr);
}

void DiamondPath(cairo_t* cr) {
    // Narrower than the box, with side tips at x 0.4 and -0.4. The control points lie inside the
    // straight edges, so the sides curve inwards.
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void SpadePath(cairo_t* cr) {
    // An upside-down heart over a flared stem.
    cairo_move_to(cr, 0, -0.5);
    // One closed outline: down the left lobe to the stem, out to the foot at x -0.24, across, and
    // up the mirrored right side.
    cairo_curve_to(cr, -0.1, -0.34, -0.5, -0.12, -0.48, 0.1);
    cairo_curve_to(cr, -0.46, 0.3, -0.22, 0.36, -0.04, 0.2);
    cairo_curve_to(cr, -0.06, 0.34, -0.14, 0.44, -0.24, 0.5);
    cairo_line_to(cr, 0.24, 0.5);
    cairo_curve_to(cr, 0.14, 0.44, 0.06, 0.34, 0.04, 0.2);
    cairo_curve_to(cr, 0.22, 0.36, 0.46, 0.3, 0.48, 0.1);
    cairo_curve_to(cr, 0.5, -0.12, 0.1, -0.34, 0, -0.5);
    cairo_close_path(cr);
}

void ClubPath(cairo_t* cr) {
    // With this radius the leaves reach x 0.475 on either side and y -0.485 at the top, just
    // inside the unit box.
    const double r = 0.215;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.27, r, 0, 2 * M_PI);
    // Each leaf needs its own subpath, or cairo would draw a line from the previous circle to it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.26, 0.07, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.26, 0.07, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.1, -0.05);
    cairo_line_to(cr, 0.1, -0.05);
    cairo_line_to(cr, 0.1, 0.12);
    cairo_line_to(cr, -0.1, 0.12);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.04, 0.05);
    cairo_curve_to(cr, -0.05, 0.3, -0.12, 0.42, -0.24, 0.5);
    cairo_line_to(cr, 0.24, 0.5);
    cairo_curve_to(cr, 0.12, 0.42, 0.05, 0.3, 0.04, 0.05);
    cairo_close_path(cr);
}

}  // namespace

void Pip(cairo_t* cr, Suit suit, double cx, double cy, double size, bool flipped) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit box becomes size units wide around the centre: size 40 at cx 100 spans x 80 to 120.
    cairo_scale(cr, size, size);
    // Turns about the pip's own centre, so a flipped pip stays in place.
    if (flipped) cairo_rotate(cr, M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // cairo_save does not cover the path, so leftovers from the caller would otherwise be filled
    // too.
    cairo_new_path(cr);
    switch (suit) {
        case Suit::Hearts:
            HeartPath(cr);
            break;
        case Suit::Diamonds:
            DiamondPath(cr);
            break;
        case Suit::Spades:
            SpadePath(cr);
            break;
        case Suit::Clubs:
            ClubPath(cr);
            break;
    }
    // Uses the caller's current colour, so SetColor belongs before Pip.
    cairo_fill(cr);
    cairo_restore(cr);
}

void CapText(cairo_t* cr, FontRole role, const std::string& text, double cx, double top, double height,
             double squeeze) {
    cairo_save(cr);
    cairo_set_font_face(cr, FontFace(role));
    // Scale the font so its cap height ("H") is `height`.
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    // y_bearing is negative for a glyph above the baseline, hence the minus. If "H" rises 70 at
    // size 100, a height of 35 gives size 50.
    const double size = 100 * height / -h.y_bearing;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Moves the origin to the baseline at the horizontal centre, so the squeeze below narrows the
    // text around cx and leaves its height alone.
    cairo_translate(cr, cx, top + height);
    cairo_scale(cr, squeeze, 1);
    // Centres the inked part, not the advance width: a bearing of 2 and a width of 20 start the
    // text at -12.
    cairo_move_to(cr, -(e.x_bearing + e.width / 2), 0);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// The writer takes over the caller's reference and destroys the surface in its destructor, so the
// caller must not destroy it as well.
void AtlasWriter::Add(const std::string& name, cairo_surface_t* image, std::vector<int> border) {
    _entries.push_back({name, image, std::move(border)});
}

AtlasWriter::~AtlasWriter() {
    for (Entry& e : _entries) cairo_surface_destroy(e.image);
}

bool WritePng(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool AtlasWriter::Write(const std::string& dir, const std::string& name, float pixelsPerUnit) const {
    // Rows left to right, in the order added.
    int x = 0, y = 0, rowH = 0;
    // Positions go into a copy, since Write is const. The copied entries share the surfaces, which
    // still belong to the writer.
    std::vector<Entry> placed = _entries;
    for (Entry& e : placed) {
        const int w = cairo_image_surface_get_width(e.image), h = cairo_image_surface_get_height(e.image);
        // With width 100 and padding 2, a 60x10 image leaves x at 62. A 50 wide one would end at
        // 112, so it moves to x 0, y 12.
        if (x + w > _width) {
            x = 0;
            y += rowH + _padding;
            rowH = 0;
        }
        e.x = x;
        e.y = y;
        x += w + _padding;
        // The tallest image sets the row height, which keeps the next row clear of it.
        rowH = std::max(rowH, h);
    }
    const int height = y + rowH;
    // With no entries the height would be 0, which a PNG cannot have.
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, std::max(1, height));
    cairo_t* cr = cairo_create(atlas);
    std::string json = "{\"pixelsPerUnit\": " + std::to_string(static_cast<int>(pixelsPerUnit)) + ", \"sprites\": [\n";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Entry& e = placed[i];
        cairo_set_source_surface(cr, e.image, e.x, e.y);
        cairo_paint(cr);
        json += "  {\"name\": \"" + e.name + "\", \"x\": " + std::to_string(e.x) + ", \"y\": " + std::to_string(e.y) +
                ", \"w\": " + std::to_string(cairo_image_surface_get_width(e.image)) +
                ", \"h\": " + std::to_string(cairo_image_surface_get_height(e.image));
        // A border is written only when it has exactly four values; others are left out of the
        // JSON.
        if (e.border.size() == 4)
            json += ", \"border\": [" + std::to_string(e.border[0]) + ", " + std::to_string(e.border[1]) + ", " +
                    std::to_string(e.border[2]) + ", " + std::to_string(e.border[3]) + "]";
        // JSON allows no comma after the last element.
        json += i + 1 < placed.size() ? "},\n" : "}\n";
    }
    json += "]}\n";
    cairo_destroy(cr);
    const bool ok = WritePng(atlas, dir + "/" + name + ".png");
    cairo_surface_destroy(atlas);
    std::ofstream out(dir + "/" + name + ".json");
    out << json;
    // The JSON is written even if the PNG failed, but the result is true only when both went well.
    return ok && static_cast<bool>(out);
}

}  // namespace Art
