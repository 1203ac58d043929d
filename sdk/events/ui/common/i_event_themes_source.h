#pragma once
// JOIN: the whole-event lookups of the framework's themes sub-controller
// that the themed components use. The themes module's SubControllerThemes
// answers them (with its part and global fallbacks); the components find it
// on the events controller's Themes.

#include <cstdint>
#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {

class IEventThemesSource {
public:
    virtual ~IEventThemesSource() = default;
    // Each answers false, with the output at its default, when neither the
    // event nor the fallbacks theme the key.
    virtual bool GetColor(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::Color& color,
                          bool useGlobalFallback, bool usePartsFallback) const = 0;
    virtual bool GetSpriteExtended(std::uint32_t type, std::uint32_t id, const std::string& key,
                                   Themes::SpritePtr& sprite, float& pixelsPerUnit, bool useGlobalFallback,
                                   bool usePartsFallback) const = 0;
    virtual bool GetState(std::uint32_t type, std::uint32_t id, const std::string& key, bool& state,
                          bool useGlobalFallback, bool usePartsFallback) const = 0;
};

}  // namespace Quillfern::Events::Core
