#include "engine/render/texture_region.h"

#include "engine/render/internal/premultiplied_textures.h"

namespace Engine {

void MarkRegionChanged(Texture& texture, int x, int y, int width, int height) {
    const std::uint64_t previous = texture.Revision();
    texture.MarkChanged();
    Internal::PremultipliedRegionChanged(texture, previous, x, y, width, height);
}

}  // namespace Engine
