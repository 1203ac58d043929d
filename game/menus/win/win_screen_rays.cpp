#include "game/menus/win/win_screen_rays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Harrowdeck::Menus {
namespace {

constexpr int Side = 256;
constexpr int RayCount = 14;

// The light at a point `d` from the middle (0..1 of the radius) in the direction `angle`: strong by the
// middle, gone at the radius; the rays stand out from a faint glow between them.
float Light(float d, float angle) {
    if (d >= 1) return 0;
    const float fade = std::pow(1 - d, 1.2f);
    const float ray = 0.5f + 0.5f * std::cos(RayCount * angle);
    return fade * (0.3f + 0.7f * ray * ray);
}

Engine::UI::SpritePtr Draw() {
    auto texture = Engine::Texture::Create(Side, Side, "win_screen_rays");
    const float radius = Side / 2.0f - 1;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - Side / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - Side / 2.0f;
            const float a = std::clamp(Light(std::hypot(dx, dy) / radius, std::atan2(dy, dx)), 0.0f, 1.0f);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * a))});
        }
    return Engine::Sprite::Create(texture, {0, 0, Side, Side}, {0.5f, 0.5f}, 100.0f, {}, "win_screen_rays");
}

}  // namespace

const Engine::UI::SpritePtr& WinScreenRaysSprite() {
    static const Engine::UI::SpritePtr sprite = Draw();
    return sprite;
}

}  // namespace Harrowdeck::Menus
