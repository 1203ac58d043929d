/*
 * Draws a white disc into a texture on the first call and keeps its sprite in a function static,
 * so later calls return the same one.
 */
#include "sdk/dailychallenge/ui/visuals/daily_challenge_disc_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Quillfern::DailyChallenge {

Engine::UI::SpritePtr DailyChallengeDiscSprite() {
    static Engine::UI::SpritePtr sprite;
    if (sprite) return sprite;
    constexpr int Size = 128;
    auto texture = Engine::Texture::Create(Size, Size, "dc_disc");
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Samples the pixel's centre, scaled to -1..1: x = 0 gives about -0.992, x = 127 about
            // 0.992.
            const float dx = (static_cast<float>(x) + 0.5F) / Size * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5F) / Size * 2 - 1;
            // One pixel of soft edge.
            const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * Size / 2 + 0.5F, 0.0F, 1.0F);
            // The shape is in the alpha alone: about half on the rim, full or zero half a pixel to
            // either side.
            texture->SetPixel(x, y, Engine::Color32{255, 255, 255, static_cast<std::uint8_t>(edge * 255)});
        }
    }
    texture->MarkChanged();
    sprite = Engine::Sprite::FromTexture(texture, 100, "dc_disc");
    return sprite;
}

}  // namespace Quillfern::DailyChallenge
