#pragma once
// IEventThemesProvider: the themes of one event or of one numbered part of
// an event (a sub-screen or area), as its theme asset answers them.

#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {

class IEventThemesProvider {
public:
    virtual ~IEventThemesProvider() = default;
    // Picks the settings of the named theme; empty when the app has no theme.
    virtual void SetTheme(const std::string& themeName) = 0;
    // Each lookup answers false and leaves the output at its default when
    // the key is not themed: colour (0, 0, 0, 0), no sprite,
    // pixels-per-unit 1, state false.
    virtual bool GetColor(const std::string& key, Themes::Color& color) = 0;
    virtual bool GetSprite(const std::string& key, Themes::SpritePtr& sprite) = 0;
    virtual bool GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit) = 0;
    virtual bool GetState(const std::string& key, bool& state) = 0;
};

}  // namespace Quillfern::Events::Core
