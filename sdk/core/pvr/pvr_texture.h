#pragma once
// PvrTexture: an uncompressed PVR image as an engine texture. The engine's
// textures hold RGBA8 only, so the PVR layouts of 8-bit unsigned normalised
// channels named r, g, b and a (RGBA, BGRA, ARGB, RGB, BGR, ...) are converted;
// compressed formats fail with their name.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "sdk/core/pvr/pvr_image.h"
#include "sdk/core/result.h"

namespace Puzzles {

struct PvrTexture {
    // The top mip level of the first surface and face, as RGBA8 rows from the top (a missing alpha
    // channel reads opaque). Fails naming the pixel format for a compressed or wider layout, and
    // when the data is shorter than the size says.
    [[nodiscard]] static Quillfern::Core::Result<std::vector<std::uint8_t>> DecodeRgba8(const PVRImage& image);
    // The file's bytes as a texture named `name`; fails as Create and DecodeRgba8 do.
    [[nodiscard]] static Quillfern::Core::Result<std::shared_ptr<Engine::Texture>> Load(
        std::span<const std::uint8_t> bytes, const std::string& name);
};

}  // namespace Puzzles
