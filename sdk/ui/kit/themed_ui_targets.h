#pragma once
// The theme targets over the UI layer. ThemedUiGraphic gives a graphic's
// colour, ThemedUiImage an image's sprite, to the themed components that are
// handed one. UiGraphicThemeTarget and UiImageThemeTarget are the same as
// components: placed on an object beside its graphic or image, they let the
// themed colour and sprite components find it there (also in copies of a
// template, since they act on their own object's element).
// Theme sprites name an atlas (or picture) and a sprite; they become the
// engine's sprites through the resolver the app sets once
// (ThemedUiImage::SetSpriteResolver); without one, or when it answers
// nothing, the image keeps its sprite.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/color.h"
#include "sdk/services/themes/themed_targets.h"

namespace Engine::UI {
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Quillfern::UI::Elements {

[[nodiscard]] inline Engine::Color ToEngineColor(const Themes::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
[[nodiscard]] inline Themes::Color ToThemeColor(const Engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

class ThemedUiGraphic final : public Themes::IThemedGraphic {
public:
    explicit ThemedUiGraphic(std::shared_ptr<Engine::UI::Graphic> graphic) : _graphic(std::move(graphic)) {}
    [[nodiscard]] Themes::Color GetColor() const override;
    void SetColor(const Themes::Color& color) override;
    [[nodiscard]] const std::shared_ptr<Engine::UI::Graphic>& Graphic() const { return _graphic; }

private:
    std::shared_ptr<Engine::UI::Graphic> _graphic;
};

class ThemedUiImage final : public Themes::IThemedImage {
public:
    using SpriteResolver = std::function<std::shared_ptr<const Engine::Sprite>(const Themes::Sprite&)>;
    static void SetSpriteResolver(SpriteResolver resolver);
    // The engine's sprite of a theme sprite; null without a resolver or when it answers nothing.
    [[nodiscard]] static std::shared_ptr<const Engine::Sprite> Resolve(const Themes::Sprite& sprite);
    // The engine's sprite of the current theme's sprite key; null when the key names none.
    [[nodiscard]] static std::shared_ptr<const Engine::Sprite> ResolveKey(const std::string& key);
    // Puts the sprite of `key` on `image` (its colour kept, so the theme tints the white sprite);
    // false, the image unchanged, when the key names none.
    static bool Dress(Engine::UI::Image& image, const std::string& key);

    explicit ThemedUiImage(std::shared_ptr<Engine::UI::Image> image) : _image(std::move(image)) {}
    void SetSprite(const Themes::SpritePtr& sprite) override;
    void SetPixelsPerUnitMultiplier(float multiplier) override;
    void SetNativeSize() override;
    [[nodiscard]] const std::shared_ptr<Engine::UI::Image>& Image() const { return _image; }

private:
    std::shared_ptr<Engine::UI::Image> _image;
};

// The UI graphic on this component's object as a themed colour's target;
// nothing happens while the object has none.
class UiGraphicThemeTarget final : public Engine::Component, public Themes::IThemedGraphic {
public:
    [[nodiscard]] Themes::Color GetColor() const override;
    void SetColor(const Themes::Color& color) override;
};

// The UI image on this component's object as a themed sprite's target;
// nothing happens while the object has none.
class UiImageThemeTarget final : public Engine::Component, public Themes::IThemedImage {
public:
    void SetSprite(const Themes::SpritePtr& sprite) override;
    void SetPixelsPerUnitMultiplier(float multiplier) override;
    void SetNativeSize() override;
};

}  // namespace Quillfern::UI::Elements
