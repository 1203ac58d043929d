/*
 * Opens a font file twice, with FreeType for glyph images and with HarfBuzz for lookups and
 * metrics, and keeps both handles in one FontFace that frees them together.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

#include <fstream>

namespace Engine {

namespace Internal {
// The library is started once, at the first call, and then shared by every face.
FT_Library FreeType() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        FT_Init_FreeType(&lib);
        return lib;
    }();
    return library;
}
}  // namespace Internal

std::shared_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error, int index) {
    if (!std::ifstream(path, std::ios::binary)) {
        error = path + ": cannot read the font file";
        return nullptr;
    }
    FT_Face ft = nullptr;
    if (FT_New_Face(Internal::FreeType(), path.c_str(), index, &ft) != 0 || !ft) {
        error = path + ": not a readable font";
        return nullptr;
    }
    if (!FT_IS_SCALABLE(ft)) {
        // No FontFace owns the handle yet, so it is released by hand.
        FT_Done_Face(ft);
        error = path + ": not a scalable font";
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace());
    face->_path = path;
    face->_family = ft->family_name ? ft->family_name : "";
    face->_ft = ft;
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
    // The HarfBuzz face holds its own reference to the blob, and the font likewise to the face, so
    // only the local references are dropped.
    hb_blob_destroy(blob);
    face->_upem = static_cast<int>(hb_face_get_upem(hbFace));
    face->_hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(face->_hb);
    // With this scale HarfBuzz answers in font units.
    hb_font_set_scale(face->_hb, face->_upem, face->_upem);
    return face;
}

FontFace::~FontFace() {
    if (_hb) hb_font_destroy(_hb);
    if (_ft) FT_Done_Face(_ft);
}

std::uint32_t FontFace::GlyphOf(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_hb, codePoint, &glyph) ? glyph : 0;
}

FontFace::Metrics FontFace::MetricsAt(float pixelSize) const {
    hb_font_extents_t ext{};
    hb_font_get_h_extents(_hb, &ext);
    const float k = pixelSize / static_cast<float>(_upem);
    hb_position_t cap = 0;
    // Without a stored cap height, 7/10 of the ascender stands in. Multiplying first matters in
    // whole numbers: 1000 gives 700, while 7 / 10 alone would be 0.
    if (!hb_ot_metrics_get_position(_hb, HB_OT_METRICS_TAG_CAP_HEIGHT, &cap)) cap = ext.ascender * 7 / 10;
    return {ext.ascender * k, ext.descender * k, ext.line_gap * k, cap * k};
}

}  // namespace Engine
