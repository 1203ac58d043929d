#pragma once
// Test helper: a month's cup picture as the awards CDN serves it, one PNG in
// a bundle at "<res>/thumbnail" and "<res>/full_screen": a trophy (bowl,
// handles, stem and plinth) on a transparent ground, so that a screenshot
// shows a cup where the calendar and the cup window hold one.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace Quillfern::DailyChallenge::Testing {

namespace CupShape {

// Whether the point (u, v) of the unit square (v down) lies on the trophy.
inline bool Inside(float u, float v) {
    const auto sq = [](float x) { return x * x; };
    const bool rim = v >= 0.08F && v <= 0.14F && u >= 0.17F && u <= 0.83F;
    const bool bowl = v >= 0.12F && sq((u - 0.5F) / 0.31F) + sq((v - 0.12F) / 0.44F) <= 1;
    const auto handle = [&](float cx) {
        const float d = std::sqrt(sq(u - cx) + sq(v - 0.3F));
        return d >= 0.075F && d <= 0.13F && (cx < 0.5F ? u <= cx + 0.02F : u >= cx - 0.02F);
    };
    const bool stem = u >= 0.45F && u <= 0.55F && v >= 0.54F && v <= 0.76F;
    const bool base = u >= 0.32F && u <= 0.68F && v >= 0.74F && v <= 0.81F;
    const bool plinth = u >= 0.24F && u <= 0.76F && v >= 0.81F && v <= 0.92F;
    return rim || bowl || handle(0.2F) || handle(0.8F) || stem || base || plinth;
}

}  // namespace CupShape

// A width × height trophy in `metal`, lit from the left, with soft edges.
inline std::shared_ptr<Engine::Texture> CupTexture(int width, int height, Engine::Color32 metal = {236, 178, 38, 255}) {
    auto texture = Engine::Texture::Create(width, height);
    texture->Fill({0, 0, 0, 0});
    constexpr int Samples = 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5F) / Samples) / width;
                    const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5F) / Samples) / height;
                    hits += CupShape::Inside(u, v) ? 1 : 0;
                }
            }
            if (hits == 0) continue;
            const float u = (static_cast<float>(x) + 0.5F) / width;
            // Brighter on the left, a highlight band, darker towards the right.
            float light = 1.15F - 0.45F * u;
            if (u > 0.3F && u < 0.38F) light += 0.25F;
            const auto channel = [light](std::uint8_t c) {
                return static_cast<std::uint8_t>(std::lround(std::fmin(255.0F, static_cast<float>(c) * light)));
            };
            texture->SetPixel(x, y,
                              {channel(metal.r), channel(metal.g), channel(metal.b),
                               static_cast<std::uint8_t>(255 * hits / (Samples * Samples))});
        }
    }
    return texture;
}

// The trophy as PNG bytes.
inline std::string CupPng(int width, int height, Engine::Color32 metal = {236, 178, 38, 255}) {
    const auto bytes = CupTexture(width, height, metal)->EncodePng();
    return {bytes.begin(), bytes.end()};
}

}  // namespace Quillfern::DailyChallenge::Testing
