#pragma once
// GlyphCache: glyph images rasterised by FreeType into one atlas texture
// (white with the coverage in alpha, so the vertex colour tints them; the
// rasteriser premultiplies such texels as it reads them, so the atlas's
// straight pixels are all that is kept of it), keyed
// by face, glyph, pixel size and faked bold/italic. The atlas is as wide as
// its largest size from the start and as tall as its glyphs need: it doubles
// its height when a glyph does not fit (a new texture holding the old glyphs
// where they were), up to the largest size. When that is full it is cleared
// and refilled. Either way Generation() tells users their slots are stale.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace Engine {

struct GlyphSlot {
    Rect uv;          // in the atlas, v from the top
    float left = 0;   // bitmap offset from the pen position, pixels
    float top = 0;    // from the baseline up to the bitmap's top edge
    float width = 0;  // bitmap size, pixels
    float height = 0;
};

class GlyphCache {
public:
    // An atlas of at most atlasSize×atlasSize, starting startHeight tall.
    explicit GlyphCache(int atlasSize = 2048, int startHeight = 256);
    // The slot of a glyph, rasterising it on first use.
    const GlyphSlot& Get(const FaceChoice& face, std::uint32_t glyph, int pixelSize);
    [[nodiscard]] const std::shared_ptr<Texture>& AtlasTexture() const { return _texture; }
    [[nodiscard]] std::uint64_t Generation() const { return _generation; }
    [[nodiscard]] std::size_t Count() const { return _slots.size(); }
    // The process-wide cache text components share.
    static GlyphCache& Shared();

private:
    struct Key {
        const FontFace* face;
        std::uint32_t glyph;
        int size;
        int flags;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.face) ^ (std::size_t(k.glyph) * 0x9E3779B1u) ^
                   (std::size_t(k.size) << 20) ^ (std::size_t(k.flags) << 28);
        }
    };
    GlyphSlot Rasterise(const FaceChoice& face, std::uint32_t glyph, int pixelSize);
    // Doubles the atlas's height (at most to _size) until `bottom` rows fit.
    void Grow(int bottom);
    int _size;
    int _height;
    std::shared_ptr<Texture> _texture;
    AtlasPacker _packer;
    std::unordered_map<Key, GlyphSlot, KeyHash> _slots;
    std::uint64_t _generation = 1;
};

}  // namespace Engine
