#pragma once
// IFastThemesAccess: theme lookups bound to one event (and optionally one
// part) with their fallbacks fixed, as widgets and the win-screen data
// receive them.

#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {

class IFastThemesAccess {
public:
    virtual ~IFastThemesAccess() = default;
    // Each answers false with the defaults (colour (0, 0, 0, 0), no sprite,
    // pixels-per-unit 1, state false) when nothing has the key.
    virtual bool GetColor(const std::string& key, Themes::Color& color) = 0;
    virtual bool GetSprite(const std::string& key, Themes::SpritePtr& sprite) = 0;
    virtual bool GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit) = 0;
    virtual bool GetState(const std::string& key, bool& state) = 0;
};

}  // namespace Quillfern::Events::Core
