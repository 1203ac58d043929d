#include "game/menus/settings/cell_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Harrowdeck::Menus {

namespace {

// Drawn at twice the canvas size so that the corners stay smooth.
constexpr int Scale = 2;
constexpr int Radius = 10 * Scale;
constexpr int Side = 2 * Radius + 4;

// Coverage of the pixel (x, y) by a rectangle of `Side` whose corners flagged in `round` have `Radius`.
float Coverage(int x, int y, bool roundTop, bool roundBottom) {
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float r = static_cast<float>(Radius);
    const float far = static_cast<float>(Side) - r;
    const bool top = py<r, bottom = py> far;
    if ((top && !roundTop) || (bottom && !roundBottom)) return 1;
    if (!top && !bottom) return 1;
    const float cx = px < r ? r : (px > far ? far : px);
    if (cx == px) return 1;
    const float cy = top ? r : far;
    const float d = std::hypot(px - cx, py - cy);
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

Engine::UI::SpritePtr Cell(bool roundTop, bool roundBottom, const char* name) {
    auto texture = Engine::Texture::Create(Side, Side, name);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const auto a = static_cast<std::uint8_t>(std::lround(255 * Coverage(x, y, roundTop, roundBottom)));
            texture->SetPixel(x, y, {255, 255, 255, a});
        }
    const auto border = static_cast<float>(Radius);
    return Engine::Sprite::Create(texture, {0, 0, Side, Side}, {0.5f, 0.5f}, 100.0f * Scale,
                                  {border, border, border, border}, name);
}

// A ring of a sixth of its radius, alone or around a light disc.
Engine::UI::SpritePtr Icon(bool filled, const char* name) {
    constexpr int IconSide = 24 * Scale;
    auto texture = Engine::Texture::Create(IconSide, IconSide, name);
    const float r = IconSide / 2.0f - 1;
    const float ring = r / 6;
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - IconSide / 2.0f,
                                       static_cast<float>(y) + 0.5f - IconSide / 2.0f);
            const float inside = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            const float rim = std::min(inside, std::clamp(d - (r - ring) + 0.5f, 0.0f, 1.0f));
            // The filled look keeps its rim and fills the inside lightly, so the sign on it stays readable.
            const float a = filled ? std::max(rim, inside * 0.3f) : rim;
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * a))});
        }
    return Engine::Sprite::Create(texture, {0, 0, IconSide, IconSide}, {0.5f, 0.5f}, 100.0f * Scale, {}, name);
}

}  // namespace

const CellSprites& CellSprites::Rounded() {
    static const CellSprites sprites{Cell(true, false, "cell_first"), Cell(false, false, "cell_middle"),
                                     Cell(false, true, "cell_last"),  Cell(true, true, "cell_single"),
                                     Icon(false, "icon_ring"),        Icon(true, "icon_disc")};
    return sprites;
}

}  // namespace Harrowdeck::Menus
