#pragma once
// FontFace: one font file (TrueType/OpenType, or one face of a collection),
// opened with FreeType for glyph images and HarfBuzz for shaping. Main
// thread only.

#include <cstdint>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

class FontFace {
public:
    // Opens face `index` of the file. Null with `error` naming the file when
    // it is missing or not a font.
    static std::shared_ptr<FontFace> Load(const std::string& path, std::string& error, int index = 0);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& FamilyName() const { return _family; }
    // The glyph of a code point, or 0 when the font lacks it.
    [[nodiscard]] std::uint32_t GlyphOf(char32_t codePoint) const;
    // Line metrics at `pixelSize` (ascender up positive, descender negative).
    struct Metrics {
        float ascender;
        float descender;
        float lineGap;
        float capHeight;
    };
    [[nodiscard]] Metrics MetricsAt(float pixelSize) const;
    // Units per em; a HarfBuzz font scaled to this, so positions scale
    // linearly to any pixel size.
    [[nodiscard]] int UnitsPerEm() const { return _upem; }
    [[nodiscard]] hb_font_t* HbFont() const { return _hb; }
    [[nodiscard]] FT_FaceRec_* FtFace() const { return _ft; }

private:
    FontFace() = default;
    std::string _path;
    std::string _family;
    FT_FaceRec_* _ft = nullptr;
    hb_font_t* _hb = nullptr;
    int _upem = 1000;
};

}  // namespace Engine
