#pragma once
// Colour helpers of the UI on the renderer's Color and Color32.

#include <optional>
#include <string_view>

#include "engine/render/color.h"

namespace Engine::UI {

using Engine::Color;
using Engine::Color32;

[[nodiscard]] inline Color Scale(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
[[nodiscard]] std::optional<Color> ColorFromHex(std::string_view text);

}  // namespace Engine::UI
