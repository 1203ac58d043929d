#pragma once
// Writes into a part of a texture that leave the rest as it was: what the
// rasteriser made from the texture's earlier pixels (its premultiplied copy)
// is brought up to date in that part only, not made again whole.

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Engine {

// Texture::MarkChanged for writes inside the rectangle x, y, width × height
// alone (pixels, rows from the top) since the texture's last revision.
void MarkRegionChanged(Texture& texture, int x, int y, int width, int height);

// A new texture of width × height, clear but for `source`'s texels at its top-left (an
// atlas grown taller or wider), with `source`'s filter. What the rasteriser made from
// `source`'s pixels comes along into it.
[[nodiscard]] std::shared_ptr<Texture> GrownTexture(const Texture& source, int width, int height, std::string name);

}  // namespace Engine
