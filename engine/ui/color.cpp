/*
 * Parses hex colour text one digit pair at a time into channels from 0 to 1, refusing the whole
 * text at the first bad digit.
 */
#include "engine/ui/color.h"

namespace Engine::UI {

std::optional<Color> ColorFromHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 1, so the six-digit form, whose loop fills only three channels, comes out
    // opaque.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = nibble(text[1 + i * 2]), lo = nibble(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{v[0], v[1], v[2], v[3]};
}

}  // namespace Engine::UI
