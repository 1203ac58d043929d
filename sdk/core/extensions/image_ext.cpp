#include "sdk/core/extensions/image_ext.h"

namespace Quillfern::Extensions {

void SpriteExt::DestroyWithTexture(Engine::UI::SpritePtr& sprite) {
    // The sprite holds its texture: dropping it releases both unless someone
    // else still draws them.
    sprite.reset();
}

void ImageExt::DestroySprite(Engine::UI::Image* image) {
    if (image == nullptr) return;
    Engine::UI::SpritePtr sprite = image->Sprite();
    image->SetSprite(nullptr);
    SpriteExt::DestroyWithTexture(sprite);
}

}  // namespace Quillfern::Extensions
