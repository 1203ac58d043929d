/*
 * Changes part of a texture, or copies it into a larger one, and tells the premultiplied side
 * which texture and area are concerned.
 */
#include "engine/render/texture_region.h"

#include "engine/render/internal/premultiplied_textures.h"

namespace Engine {

void MarkRegionChanged(Texture& texture, int x, int y, int width, int height) {
    // Read first, because MarkChanged replaces the revision.
    const std::uint64_t previous = texture.Revision();
    texture.MarkChanged();
    Internal::PremultipliedRegionChanged(texture, previous, x, y, width, height);
}

std::shared_ptr<Texture> GrownTexture(const Texture& source, int width, int height, std::string name) {
    auto grown = Texture::Create(width, height, std::move(name));
    grown->SetFilter(source.Filter());
    grown->Blit(source, 0, 0);
    Internal::PremultipliedGrown(source, grown);
    return grown;
}

}  // namespace Engine
