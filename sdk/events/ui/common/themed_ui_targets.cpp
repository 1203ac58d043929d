/*
 * Applies theme colours and sprites to the engine graphic or image a target wraps, converting
 * colours in both directions. Sprites go through one resolver shared by all images, so it has to
 * be set before the first SetSprite. A target that wraps nothing ignores changes and reads as a
 * default colour.
 */
#include "sdk/events/ui/common/themed_ui_targets.h"

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace Quillfern::Events::Core {

namespace {

// Function-local, so it is built on first use, even when that happens during static
// initialisation.
ThemedUiImage::SpriteResolver& Resolver() {
    static ThemedUiImage::SpriteResolver resolver;
    return resolver;
}

}  // namespace

Themes::Color ThemedUiGraphic::GetColor() const {
    return _graphic ? ToThemeColor(_graphic->GetColor()) : Themes::Color{};
}

void ThemedUiGraphic::SetColor(const Themes::Color& color) {
    if (_graphic) _graphic->SetColor(ToEngineColor(color));
}

void ThemedUiImage::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

void ThemedUiImage::SetSprite(const Themes::SpritePtr& sprite) {
    // Without a resolver, or when it answers nothing, the image keeps its current sprite.
    if (!_image || !sprite || !Resolver()) return;
    if (auto resolved = Resolver()(*sprite)) _image->SetSprite(std::move(resolved));
}

void ThemedUiImage::SetPixelsPerUnitMultiplier(float multiplier) {
    if (_image) _image->SetPixelsPerUnitMultiplier(multiplier);
}

void ThemedUiImage::SetNativeSize() {
    if (_image) _image->SetNativeSize();
}

}  // namespace Quillfern::Events::Core
