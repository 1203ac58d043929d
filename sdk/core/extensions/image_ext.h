#pragma once
// Releasing sprites that a caller made itself, together with their textures.
// Sprites and textures are shared: a release drops the caller's reference,
// and the texture (and its GPU copy) goes once its last holder lets go.

#include "engine/ui/image.h"

namespace Quillfern::Extensions {

class SpriteExt {
public:
    // Nothing for an absent sprite; otherwise releases the sprite and, with
    // it, its texture, and leaves `sprite` empty.
    static void DestroyWithTexture(Engine::UI::SpritePtr& sprite);
};

class ImageExt {
public:
    // Nothing for an absent image; otherwise releases its sprite with its
    // texture and clears the image's sprite.
    static void DestroySprite(Engine::UI::Image* image);
};

}  // namespace Quillfern::Extensions
