#pragma once
// Premultiplied copies of the textures the rasteriser samples (colour times
// alpha, x*a/255 rounded, as the span path reads texels): made once for each
// revision of a texture and kept while the texture lives, so a frame never
// premultiplies a texel it sampled the frame before.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine::Internal {

using TexelBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// The premultiplied bytes of `texture`'s current revision (rows as Pixels()).
// The bytes stay valid while the result is held, even if the texture changes
// or goes. Safe to call from several threads.
[[nodiscard]] TexelBytes PremultipliedTexels(const std::shared_ptr<const Texture>& texture);

}  // namespace Engine::Internal
