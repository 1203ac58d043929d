#pragma once
// Colours: Color32 (8 bits a channel, as pixels store them) and Color (floats
// in 0..1, as components and tweens hold them). Alpha is straight (not
// premultiplied) in both.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;

    // Channels clamped to 0..1 and rounded to the nearest byte.
    [[nodiscard]] Color32 ToColor32() const {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    [[nodiscard]] static Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Component-wise product (tinting).
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

// Component-wise product of two byte colours, rounded.
[[nodiscard]] inline Color32 Multiply(Color32 x, Color32 y) {
    auto mul = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

// The green of the card table, the colour every frame is cleared to.
inline constexpr Color32 TableColor{0x1e, 0x6b, 0x3a, 0xff};

}  // namespace Engine
