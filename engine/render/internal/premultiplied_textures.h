#pragma once
// Premultiplied texels of the textures the rasteriser samples (colour times
// alpha, x*a/255 rounded, as the span path reads texels): made once for each
// revision of a texture and kept while the texture lives, so a frame never
// premultiplies a texel it sampled the frame before. A texture whose texels
// premultiply to themselves (opaque, or clear where it is transparent: most
// pictures and backgrounds) is sampled from its own pixels, with no copy; so
// is one whose other texels are all white (a glyph atlas: white with the
// coverage in alpha), premultiplied as the rasteriser reads them. A picture
// decoded from PNG is premultiplied in its own buffer, which the copy takes
// over: the picture decodes its pixels again if something reads them.

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace Engine::Internal {

// The bytes (rows as Pixels()), held by what owns them: a premultiplied copy
// or the texture itself.
using TexelBytes = std::shared_ptr<const std::uint8_t>;

// What the rasteriser samples of a texture.
struct SampledTexels {
    TexelBytes bytes;
    // `bytes` are the texture's own straight pixels, whose texels are white
    // where they do not premultiply to themselves: each row is premultiplied
    // (PremultiplyPixels) as it is read.
    bool straight = false;
};

// The premultiplied bytes of `texture`'s current revision, or its straight
// pixels to premultiply as they are read. The bytes stay valid while the
// result is held, even if the texture goes; they are the texture's own pixels
// when those premultiply to themselves or are white where they do not, unless
// `ownCopy` asks for a copy (a texture that is also drawn into while it is
// sampled). Safe to call from several threads.
[[nodiscard]] SampledTexels PremultipliedTexels(const std::shared_ptr<const Texture>& texture, bool ownCopy = false);

// `texture` took revision Revision() from `previous` by writes inside the
// rectangle x, y, width × height alone (rows from the top): a copy made for
// `previous` is premultiplied again in that rectangle only (in place while no
// one reads it, else in a copy of it). Anything else is left for the next
// PremultipliedTexels, which premultiplies the texture whole.
void PremultipliedRegionChanged(const Texture& texture, std::uint64_t previous, int x, int y, int width, int height);

// `grown` was made as a Blit of `source` at its top-left into clear texels (an atlas
// grown taller or wider): a copy made for `source`'s current revision is carried
// into `grown`'s, with clear texels around it, instead of `grown` being
// premultiplied whole at its first use.
void PremultipliedGrown(const Texture& source, const std::shared_ptr<const Texture>& grown);

// Whether PremultipliedTexels(texture) would decode pixels `texture` gave
// back: its current revision is sampled from its own pixels, which are not in
// memory now.
[[nodiscard]] bool SampledPixelsReleased(const Texture& texture);

// Frees the pixels of a picture decoded from PNG (Texture::ReleasePixels)
// whose current revision is sampled from its own pixels, for a caller that
// draws it from elsewhere for now (its kept scaled pictures): the next
// PremultipliedTexels decodes them again. False when it frees nothing (a
// texture with a copy of its own, or not decoded from PNG, or a revision that
// gave its pixels back a few times already: it keeps them rather than being
// decoded again and again). Not while another thread reads the pixels.
bool ReleaseSampledPixels(const Texture& texture);

// The bytes of the premultiplied copies the cache holds.
[[nodiscard]] std::size_t PremultipliedCopyBytes();

}  // namespace Engine::Internal
