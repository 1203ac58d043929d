#pragma once
// Color: RGBA in floats 0..1, as UI components store them; ToBytes gives the
// RGBA8 of a vertex.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::UI {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }

    [[nodiscard]] Color32 ToBytes() const {
        auto q = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {q(r), q(g), q(b), q(a)};
    }
    [[nodiscard]] static Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    [[nodiscard]] static std::optional<Color> FromHex(std::string_view text);
};

inline Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }

}  // namespace Engine::UI
