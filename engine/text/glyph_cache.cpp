#include "engine/text/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

namespace Engine {

GlyphCache::GlyphCache(int atlasSize)
    : _size(atlasSize), _texture(Texture::Create(atlasSize, atlasSize, "glyphs")), _packer(atlasSize, 2) {}

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphSlot& GlyphCache::Get(const FaceChoice& face, std::uint32_t glyph, int pixelSize) {
    const Key key{face.face, glyph, pixelSize, (face.fakeBold ? 1 : 0) | (face.fakeItalic ? 2 : 0)};
    auto it = _slots.find(key);
    if (it != _slots.end()) return it->second;
    return _slots.emplace(key, Rasterise(face, glyph, pixelSize)).first->second;
}

GlyphSlot GlyphCache::Rasterise(const FaceChoice& choice, std::uint32_t glyph, int pixelSize) {
    GlyphSlot slot;
    FT_Face ft = choice.face->FtFace();
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(std::max(1, pixelSize))) != 0) return slot;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return slot;
    if (ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (choice.fakeBold) FT_Outline_Embolden(&ft->glyph->outline, pixelSize * 64 / 20);
        if (choice.fakeItalic) {
            FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // slant by about 12 degrees
            FT_Outline_Transform(&ft->glyph->outline, &shear);
        }
    }
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return slot;
    const FT_Bitmap& bm = ft->glyph->bitmap;
    slot.left = static_cast<float>(ft->glyph->bitmap_left);
    slot.top = static_cast<float>(ft->glyph->bitmap_top);
    slot.width = static_cast<float>(bm.width);
    slot.height = static_cast<float>(bm.rows);
    if (bm.width == 0 || bm.rows == 0) return slot;
    int x = 0, y = 0;
    if (!_packer.Place(static_cast<int>(bm.width), static_cast<int>(bm.rows), x, y) ||
        y + static_cast<int>(bm.rows) > _size) {
        // Full: start a fresh atlas; slots handed out earlier are stale.
        _slots.clear();
        _texture->Fill({0, 0, 0, 0});
        _packer.Reset();
        ++_generation;
        if (!_packer.Place(static_cast<int>(bm.width), static_cast<int>(bm.rows), x, y)) return slot;
    }
    std::uint8_t* px = _texture->MutablePixels().data();
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        std::uint8_t* dst = px + (static_cast<std::size_t>(y + static_cast<int>(row)) * _size + x) * 4;
        for (unsigned col = 0; col < bm.width; ++col) {
            dst[col * 4] = 255;
            dst[col * 4 + 1] = 255;
            dst[col * 4 + 2] = 255;
            dst[col * 4 + 3] = src[col];
        }
    }
    _texture->MarkChanged();
    const float s = static_cast<float>(_size);
    slot.uv = {x / s, y / s, bm.width / s, bm.rows / s};
    return slot;
}

}  // namespace Engine
