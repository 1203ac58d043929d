#pragma once
// What themed components put values onto. Screen elements that show a
// colour or an image implement these (the UI layer's graphics through small
// adapter components), so the themed components find them on their object.

#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Themes {

class IThemedGraphic {
public:
    virtual ~IThemedGraphic() = default;
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

class IThemedImage {
public:
    virtual ~IThemedImage() = default;
    virtual void SetSprite(const SpritePtr& sprite) = 0;
    virtual void SetPixelsPerUnitMultiplier(float multiplier) = 0;
    virtual void SetNativeSize() = 0;
};

// A component whose colour properties can be set by name.
class IColorProperties {
public:
    virtual ~IColorProperties() = default;
    // False when the component has no public colour property of that name.
    virtual bool TrySetColorProperty(const std::string& name, const Color& color) = 0;
};

}  // namespace Quillfern::Themes
