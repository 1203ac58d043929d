#pragma once
// 8-bit fixed-point pixel arithmetic for the rasteriser's rectangle path:
// premultiplied samples, bilinear filtering with 8-bit weights, tinting and
// "over" blending onto straight-alpha targets.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/render/color.h"

namespace Engine::Internal {

// x*y/255 rounded, for bytes.
struct MulTable {
    std::array<std::uint8_t, 256 * 256> v{};
    constexpr MulTable() {
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c)
                v[static_cast<std::size_t>(a * 256 + c)] = static_cast<std::uint8_t>((a * c + 127) / 255);
    }
};
inline constexpr MulTable MulBytes{};
inline int Mul8(int a, int c) {
    return MulBytes.v[static_cast<std::size_t>(a * 256 + c)];
}

// Premultiplied colour, 0..255 a channel.
struct Px {
    int r, g, b, a;
};

inline Px Premul(const std::uint8_t* p) {
    if (p[3] == 255) return {p[0], p[1], p[2], 255};
    if (p[3] == 0) return {0, 0, 0, 0};
    return {Mul8(p[3], p[0]), Mul8(p[3], p[1]), Mul8(p[3], p[2]), p[3]};
}

// Bilinear sample at texel (x0, y0) with fractions fx, fy in 0..255 (256 = 1),
// coordinates clamped to the texture.
inline Px SampleFixed(const std::uint8_t* px, int w, int h, int x0, int y0, int fx, int fy) {
    const int xa = std::clamp(x0, 0, w - 1), ya = std::clamp(y0, 0, h - 1);
    if (fx == 0 && fy == 0) return Premul(px + (static_cast<std::size_t>(ya) * w + xa) * 4);
    const int xb = std::clamp(x0 + 1, 0, w - 1), yb = std::clamp(y0 + 1, 0, h - 1);
    const Px p00 = Premul(px + (static_cast<std::size_t>(ya) * w + xa) * 4);
    const Px p10 = Premul(px + (static_cast<std::size_t>(ya) * w + xb) * 4);
    const Px p01 = Premul(px + (static_cast<std::size_t>(yb) * w + xa) * 4);
    const Px p11 = Premul(px + (static_cast<std::size_t>(yb) * w + xb) * 4);
    const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    auto mix = [&](int Px::*c) { return (p00.*c * w00 + p10.*c * w10 + p01.*c * w01 + p11.*c * w11 + 32768) >> 16; };
    return {mix(&Px::r), mix(&Px::g), mix(&Px::b), mix(&Px::a)};
}

inline Px Scale(Px s, int k) {
    return {Mul8(k, s.r), Mul8(k, s.g), Mul8(k, s.b), Mul8(k, s.a)};
}

// A vertex colour (straight alpha) applied to a premultiplied sample.
struct Tint {
    int r, g, b, a;
    bool white;
    explicit Tint(Color32 c)
        : r(Mul8(c.a, c.r)),
          g(Mul8(c.a, c.g)),
          b(Mul8(c.a, c.b)),
          a(c.a),
          white(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {}
    [[nodiscard]] Px Apply(Px s) const {
        if (white) return s;
        return {Mul8(r, s.r), Mul8(g, s.g), Mul8(b, s.b), Mul8(a, s.a)};
    }
};

// Premultiplied `s` over the straight-alpha pixel `p`.
inline void BlendFixed(std::uint8_t* p, Px s) {
    if (s.a <= 0) return;
    if (s.a >= 255) {
        p[0] = static_cast<std::uint8_t>(s.r);
        p[1] = static_cast<std::uint8_t>(s.g);
        p[2] = static_cast<std::uint8_t>(s.b);
        p[3] = 255;
        return;
    }
    const int inv = 255 - s.a;
    if (p[3] == 255) {
        p[0] = static_cast<std::uint8_t>(std::min(255, s.r + Mul8(inv, p[0])));
        p[1] = static_cast<std::uint8_t>(std::min(255, s.g + Mul8(inv, p[1])));
        p[2] = static_cast<std::uint8_t>(std::min(255, s.b + Mul8(inv, p[2])));
        return;
    }
    // Transparent target: unpremultiply the sum.
    const int da = Mul8(inv, p[3]);
    const int oa = s.a + da;
    if (oa <= 0) return;
    for (int c = 0; c < 3; ++c) {
        const int sc = c == 0 ? s.r : c == 1 ? s.g : s.b;
        p[c] = static_cast<std::uint8_t>(std::min(255, ((sc + Mul8(da, p[c])) * 255 + oa / 2) / oa));
    }
    p[3] = static_cast<std::uint8_t>(std::min(255, oa));
}

}  // namespace Engine::Internal
