#pragma once
// The pixels of a picture decoded from PNG, handed over instead of freed.

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace Engine::Internal {

// Texture::ReleasePixels that gives the freed buffer to the caller, who keeps
// the bytes in a form of its own (the rasteriser premultiplies them in place):
// the picture decodes its pixels again when something next reads them. Empty,
// with nothing taken, where ReleasePixels frees nothing. Not while another
// thread reads the pixels.
[[nodiscard]] std::vector<std::uint8_t> TakeDecodedPixels(const Texture& texture);

}  // namespace Engine::Internal
