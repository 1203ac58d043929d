#pragma once
// Shared pieces of the art generator: colours, fonts, suit shapes, rounded
// rectangles and the atlas writer. Everything is drawn with cairo as vectors,
// anti-aliased, and is deterministic for a given cairo and font build.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Art {

enum class Suit { Clubs, Diamonds, Hearts, Spades };
inline constexpr Suit AllSuits[4] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
const char* SuitName(Suit suit);  // "clubs", ...
inline bool IsRed(Suit s) {
    return s == Suit::Diamonds || s == Suit::Hearts;
}
// Ranks 1 (ace) to 13 (king).
const char* RankName(int rank);  // "A", "2", ... "10", "J", "Q", "K"

struct Rgb {
    double r, g, b;
};
Rgb Hex(std::uint32_t rgb);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1);

// Fonts by role, loaded from the font folder given on the command line.
enum class FontRole { Serif, Sans, SansRegular };
void LoadFonts(const std::string& fontDir);
cairo_font_face_t* FontFace(FontRole role);

// A suit symbol centred at (cx, cy) with height `size`, filled in the current
// colour; `flipped` turns it upside down (pips on the lower half of a card).
void Pip(cairo_t* cr, Suit suit, double cx, double cy, double size, bool flipped = false);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Text centred horizontally at cx with its cap top at `top`, `height` tall
// (cap height), squeezed horizontally by `squeeze` for wide labels like "10".
void CapText(cairo_t* cr, FontRole role, const std::string& text, double cx, double top, double height,
             double squeeze = 1.0);

// Sprites collected into one atlas PNG with a JSON frame list.
class AtlasWriter {
public:
    AtlasWriter(int width, int padding = 2) : _width(width), _padding(padding) {}
    // Adds a sprite image (taken over); border = 9-slice borders (l, b, r, t).
    void Add(const std::string& name, cairo_surface_t* image, std::vector<int> border = {});
    // Writes dir/name.png and dir/name.json; false on a write error.
    bool Write(const std::string& dir, const std::string& name, float pixelsPerUnit) const;
    ~AtlasWriter();

private:
    struct Entry {
        std::string name;
        cairo_surface_t* image;
        std::vector<int> border;
        int x = 0, y = 0;
    };
    int _width;
    int _padding;
    std::vector<Entry> _entries;
};

// Writes a surface as PNG; false on error.
bool WritePng(cairo_surface_t* surface, const std::string& path);

}  // namespace Art
