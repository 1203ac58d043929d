#pragma once
// The look of a LiveOpsRadialProgressBar whose template brings no art: its
// background and fill become rings (a band of the rect's outer edge) and
// the fill gets round ends, a cap at its start and one at its moving end
// (the bar's dots, which it turns to the fill's start and end).

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace LiveOps {

class LiveOpsRadialProgressBar;

// A shape of `size` pixels in `color` as a sprite, soft-edged (four samples
// per pixel): `inside(x, y)` with x and y from -1 to 1, y downwards.
template <typename Inside>
Engine::UI::SpritePtr ShapeSprite(int size, const std::string& name, Inside inside,
                                  Engine::Color32 color = {255, 255, 255, 255}) {
    auto texture = Engine::Texture::Create(size, size, name);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (float dy : {0.25f, 0.75f})
                for (float dx : {0.25f, 0.75f})
                    hits += inside((static_cast<float>(x) + dx) / static_cast<float>(size) * 2 - 1,
                                   (static_cast<float>(y) + dy) / static_cast<float>(size) * 2 - 1)
                                ? 1
                                : 0;
            texture->SetPixel(
                x, y, Engine::Color32{color.r, color.g, color.b, static_cast<std::uint8_t>(hits * color.a / 4)});
        }
    }
    texture->MarkChanged();
    return Engine::Sprite::FromTexture(texture, 100, name);
}

// A white ring filling its square: the band from `innerShare` of the radius
// to the edge, soft-edged. One sprite per share.
[[nodiscard]] Engine::UI::SpritePtr RingSprite(float innerShare);
// A white disc on the same band at the top of the square: the round end of a
// ring fill, turned about the square's centre to where the fill starts or ends.
[[nodiscard]] Engine::UI::SpritePtr RingCapSprite(float innerShare);

// Gives `bar` its ring look where the template left it out: the fill without
// a picture takes the ring of `fillInnerShare`, the background without one
// that of `backgroundInnerShare`, and missing dots become caps on the fill's
// band, in its colour, that take no taps. Parts the template has (a picture,
// a dot) are kept. Call before Setup.
void ApplyRoundRingLook(LiveOpsRadialProgressBar& bar, float fillInnerShare, float backgroundInnerShare);

}  // namespace LiveOps
