#pragma once
// Helpers the daily challenge's views share.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Quillfern::DailyChallenge {

struct DailyChallengeUtils {
    // Stops a tween (or sequence) that exists and still runs, first jumping
    // to its end when `complete`; does nothing otherwise.
    static void SafeKill(Engine::Anim::Tween& tween, bool complete);
    // Decodes encoded image bytes (PNG) into a new texture; null when they
    // cannot be decoded.
    [[nodiscard]] static std::shared_ptr<Engine::Texture> ToTexture(std::span<const uint8_t> bytes);
    // A texture from the bytes, then a sprite over all of it, pivot at the
    // centre, `ppu` pixels per unit; null when the bytes do not decode.
    // `isPvr` bytes are a PVR container: uncompressed 8-bit RGBA layouts load,
    // compressed ones give null.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> ToSprite(std::span<const uint8_t> bytes, bool isPvr,
                                                                  float ppu);
    // The same sprite from a texture; null for a null texture or ppu <= 0.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> ToSprite(std::shared_ptr<const Engine::Texture> texture,
                                                                  float ppu);
    // The text with every ":" replaced by "_".
    [[nodiscard]] static std::string ToDateTimeStringNormalized(std::string_view text);
};

}  // namespace Quillfern::DailyChallenge
