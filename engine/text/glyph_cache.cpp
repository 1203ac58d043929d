/*
 * Rasterises glyphs on demand and packs them into one shared texture. Get looks a glyph up by its
 * key and, on a miss, calls Rasterise, which renders it with FreeType, asks the packer for a
 * place, calls Grow if the texture is too short, and copies the coverage in. The packer works on
 * the full square from the start, so places already given out stay valid while the texture grows.
 * Growing and clearing both change what earlier slots mean, so each raises the generation, which
 * users have to compare before reusing a slot.
 */
#include "engine/text/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/render/texture_region.h"

namespace Engine {

namespace {
constexpr int Padding = 2;
}  // namespace

// The initialisers rely on the member order in the class: _height is clamped first and then used
// to create the texture.
GlyphCache::GlyphCache(int atlasSize, int startHeight)
    : _size(atlasSize),
      _height(std::clamp(startHeight, 1, atlasSize)),
      _texture(Texture::Create(atlasSize, _height, "glyphs")),
      _packer(atlasSize, Padding) {}

void GlyphCache::Grow(int bottom) {
    // Doubling from 256 for a bottom of 600 gives 512, then 1024, so k is 0.25 and a stored v of
    // 0.5 becomes 0.125. The u coordinates need no change because the width is fixed.
    const int old = _height;
    while (_height < _size && bottom > _height) _height = std::min(_size, _height * 2);
    if (_height == old) return;
    _texture = GrownTexture(*_texture, _size, _height, "glyphs");
    // The glyphs stay where they were; their v coordinates shrink with the taller texture.
    const float k = static_cast<float>(old) / static_cast<float>(_height);
    for (auto& [key, slot] : _slots) {
        slot.uv.y *= k;
        slot.uv.height *= k;
    }
    ++_generation;
}

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphSlot& GlyphCache::Get(const FaceChoice& face, std::uint32_t glyph, int pixelSize) {
    const Key key{face.face, glyph, pixelSize, (face.fakeBold ? 1 : 0) | (face.fakeItalic ? 2 : 0)};
    auto it = _slots.find(key);
    if (it != _slots.end()) return it->second;
    // Rasterise may clear _slots, so the iterator from the lookup is not used after it. A slot
    // that failed to load is stored too, which keeps FreeType from being asked again for each use.
    return _slots.emplace(key, Rasterise(face, glyph, pixelSize)).first->second;
}

GlyphSlot GlyphCache::Rasterise(const FaceChoice& choice, std::uint32_t glyph, int pixelSize) {
    GlyphSlot slot;
    FT_Face ft = choice.face->FtFace();
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(std::max(1, pixelSize))) != 0) return slot;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return slot;
    if (ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The strength is in 1/64 pixel: a twentieth of the size, so 40 pixels gives 128, or 2
        // pixels.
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
    const bool placed = _packer.Place(static_cast<int>(bm.width), static_cast<int>(bm.rows), x, y);
    // Below the atlas's largest height a glyph keeps its padding inside the texture, so that
    // filtering at its lower edge reads what it reads in the tallest atlas.
    if (placed && y + static_cast<int>(bm.rows) + Padding > _height) Grow(y + static_cast<int>(bm.rows) + Padding);
    if (!placed || y + static_cast<int>(bm.rows) > _height) {
        // Full: start a fresh atlas; slots handed out earlier are stale.
        _slots.clear();
        _texture->Fill({0, 0, 0, 0});
        _packer.Reset();
        ++_generation;
        if (!_packer.Place(static_cast<int>(bm.width), static_cast<int>(bm.rows), x, y)) return slot;
    }
    std::uint8_t* px = _texture->MutablePixels().data();
    for (unsigned row = 0; row < bm.rows; ++row) {
        // The pitch is the byte distance between bitmap rows and can differ from the width.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        std::uint8_t* dst = px + (static_cast<std::size_t>(y + static_cast<int>(row)) * _size + x) * 4;
        for (unsigned col = 0; col < bm.width; ++col) {
            dst[col * 4] = 255;
            dst[col * 4 + 1] = 255;
            dst[col * 4 + 2] = 255;
            dst[col * 4 + 3] = src[col];
        }
    }
    MarkRegionChanged(*_texture, x, y, static_cast<int>(bm.width), static_cast<int>(bm.rows));
    const float w = static_cast<float>(_size);
    const float h = static_cast<float>(_height);
    // _height is read after any Grow, so the new slot matches the current texture.
    slot.uv = {x / w, y / h, bm.width / w, bm.rows / h};
    return slot;
}

}  // namespace Engine
