#pragma once
// JOIN: the fast theme accessor of one event (or one part of it) with its
// fallbacks fixed, as the framework's shared theme pieces hand it to
// widgets. The themes module's accessors implement it.

#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {

class IFastThemesAccess {
public:
    virtual ~IFastThemesAccess() = default;
    virtual bool GetColor(const std::string& key, Themes::Color& color) = 0;
    virtual bool GetSprite(const std::string& key, Themes::SpritePtr& sprite) = 0;
    virtual bool GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit) = 0;
    virtual bool GetState(const std::string& key, bool& state) = 0;
};

}  // namespace Quillfern::Events::Core
