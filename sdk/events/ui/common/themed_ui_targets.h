#pragma once
// The theme targets over the UI layer: ThemedUiGraphic gives a graphic's
// colour, ThemedUiImage an image's sprite, to the themed components.
// Theme sprites name an atlas (or picture) and a sprite; ThemedUiImage turns
// them into the engine's sprites with the resolver the app sets once
// (SetSpriteResolver); without one, or when it answers nothing, the image
// keeps its sprite.

#include <functional>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/color.h"
#include "sdk/services/themes/themed_targets.h"

namespace Engine::UI {
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {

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

    explicit ThemedUiImage(std::shared_ptr<Engine::UI::Image> image) : _image(std::move(image)) {}
    void SetSprite(const Themes::SpritePtr& sprite) override;
    void SetPixelsPerUnitMultiplier(float multiplier) override;
    void SetNativeSize() override;
    [[nodiscard]] const std::shared_ptr<Engine::UI::Image>& Image() const { return _image; }

private:
    std::shared_ptr<Engine::UI::Image> _image;
};

}  // namespace Quillfern::Events::Core
