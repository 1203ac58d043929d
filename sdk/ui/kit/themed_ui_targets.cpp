/*
 * Connects theme colours and sprites to UI elements. The component targets hold no element
 * themselves: each call looks up the graphic or image on their own object and forwards to a
 * short-lived ThemedUiGraphic or ThemedUiImage, which ignores a null element. Sprites pass through
 * one process-wide resolver before they reach an image.
 */
#include "sdk/ui/kit/themed_ui_targets.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::UI::Elements {

namespace {

// A function-local static is built on first use, so the resolver can be set even during the
// start-up of other static objects.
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

std::shared_ptr<const Engine::Sprite> ThemedUiImage::Resolve(const Themes::Sprite& sprite) {
    // Calling an empty std::function would throw, hence the test first.
    return Resolver() ? Resolver()(sprite) : nullptr;
}

std::shared_ptr<const Engine::Sprite> ThemedUiImage::ResolveKey(const std::string& key) {
    Themes::SpritePtr themed;
    // The lookup can succeed and still yield a null sprite, so both are checked before the
    // dereference.
    if (!Themes::ThemeManager::GetSpriteStatic(key, themed) || !themed) return nullptr;
    return Resolve(*themed);
}

bool ThemedUiImage::Dress(Engine::UI::Image& image, const std::string& key) {
    auto sprite = ResolveKey(key);
    // Resolving comes before any change, so a failed call leaves preserveAspect as it was too.
    if (!sprite) return false;
    image.SetSprite(std::move(sprite));
    image.preserveAspect = true;
    return true;
}

void ThemedUiImage::SetSprite(const Themes::SpritePtr& sprite) {
    if (!_image || !sprite) return;
    // Unlike Dress, this leaves preserveAspect alone, so the image's own setting survives theme
    // changes.
    if (auto resolved = Resolve(*sprite)) _image->SetSprite(std::move(resolved));
}

void ThemedUiImage::SetPixelsPerUnitMultiplier(float multiplier) {
    if (_image) _image->SetPixelsPerUnitMultiplier(multiplier);
}

void ThemedUiImage::SetNativeSize() {
    if (_image) _image->SetNativeSize();
}

Themes::Color UiGraphicThemeTarget::GetColor() const {
    // Looking the graphic up on each call, instead of storing it, is what makes a copied object
    // act on its own graphic and not on the template's.
    return ThemedUiGraphic(GetComponent<Engine::UI::Graphic>()).GetColor();
}

void UiGraphicThemeTarget::SetColor(const Themes::Color& color) {
    ThemedUiGraphic(GetComponent<Engine::UI::Graphic>()).SetColor(color);
}

void UiImageThemeTarget::SetSprite(const Themes::SpritePtr& sprite) {
    ThemedUiImage(GetComponent<Engine::UI::Image>()).SetSprite(sprite);
}

void UiImageThemeTarget::SetPixelsPerUnitMultiplier(float multiplier) {
    ThemedUiImage(GetComponent<Engine::UI::Image>()).SetPixelsPerUnitMultiplier(multiplier);
}

void UiImageThemeTarget::SetNativeSize() {
    ThemedUiImage(GetComponent<Engine::UI::Image>()).SetNativeSize();
}

}  // namespace Quillfern::UI::Elements
