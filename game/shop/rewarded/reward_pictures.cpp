#include "game/shop/rewarded/reward_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"

namespace Harrowdeck::Shop::RewardPictures {
namespace {

constexpr int Size = 80;    // canvas units
constexpr int Scale = 2;    // texture pixels per canvas unit
constexpr int Samples = 3;  // per pixel side, for smooth edges

struct Rgba {
    float r, g, b, a;
};

// The colour at (x, y) in canvas units (origin at the top-left, y down), or none where the
// picture is clear.
using Paint = std::function<std::optional<Rgba>(float x, float y)>;

std::shared_ptr<const Engine::Sprite> Draw(const char* name, const Paint& paint) {
    auto texture = Engine::Texture::Create(Size * Scale, Size * Scale, std::string("reward_") + name);
    for (int py = 0; py < Size * Scale; ++py) {
        for (int px = 0; px < Size * Scale; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const float x = (px + (sx + 0.5f) / Samples) / Scale;
                    const float y = (py + (sy + 0.5f) / Samples) / Scale;
                    if (const auto c = paint(x, y)) {
                        // Premultiplied while summing, so edges keep their colour.
                        sum.r += c->r * c->a;
                        sum.g += c->g * c->a;
                        sum.b += c->b * c->a;
                        sum.a += c->a;
                    }
                }
            }
            if (sum.a <= 0) continue;
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
            texture->SetPixel(px, py,
                              Engine::Color32{byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a),
                                              byte(sum.a / (Samples * Samples))});
        }
    }
    return Engine::Sprite::FromTexture(texture, 100.0f * Scale, std::string("reward_") + name);
}

float Distance(float x, float y, float cx, float cy) {
    return std::hypot(x - cx, y - cy);
}

bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = std::clamp(x, x0 + r, x1 - r);
    const float cy = std::clamp(y, y0 + r, y1 - r);
    return Distance(x, y, cx, cy) <= r;
}

bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const auto side = [&](float px, float py, float qx, float qy) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// A five-pointed star around (cx, cy), pointing up.
bool InStar(float x, float y, float cx, float cy, float outer) {
    const float inner = outer * 0.42f;
    const float angle = std::atan2(x - cx, cy - y);  // 0 up, clockwise
    const float step = std::numbers::pi_v<float> / 5;
    float a = std::fmod(angle + 2 * std::numbers::pi_v<float>, 2 * step);
    if (a > step) a = 2 * step - a;  // 0 at a point, step between two
    // The edge from a point (outer, 0) to the notch (inner, step) in polar form.
    const float px = outer, py = 0;
    const float qx = inner * std::cos(step), qy = inner * std::sin(step);
    const float r = Distance(x, y, cx, cy);
    const float ux = r * std::cos(a), uy = r * std::sin(a);
    return (qx - px) * (uy - py) - (qy - py) * (ux - px) >= 0 || r <= inner;
}

// An arc of a ring: radius r, width w, from angle `from` to `to` (radians, 0 to the right,
// counter-clockwise on screen).
bool InArc(float x, float y, float cx, float cy, float r, float w, float from, float to) {
    if (std::abs(Distance(x, y, cx, cy) - r) > w / 2) return false;
    float a = std::atan2(cy - y, x - cx);
    while (a < from) a += 2 * std::numbers::pi_v<float>;
    return a <= to;
}

constexpr Rgba Gold{0.98f, 0.78f, 0.18f, 1}, DarkGold{0.80f, 0.55f, 0.08f, 1}, Shine{1, 0.95f, 0.65f, 1};
constexpr Rgba Paper{1, 1, 1, 1}, Ink{0.36f, 0.30f, 0.22f, 1}, Red{0.86f, 0.20f, 0.22f, 1};
constexpr Rgba Bulb{1, 0.86f, 0.30f, 1}, Metal{0.55f, 0.58f, 0.62f, 1};
constexpr Rgba Blue{0.22f, 0.55f, 0.90f, 1}, Green{0.25f, 0.68f, 0.38f, 1};

std::optional<Rgba> CoinPaint(float x, float y) {
    const float d = Distance(x, y, 40, 40);
    if (d > 34) return std::nullopt;
    if (d > 30) return DarkGold;
    if (d > 26) return Gold;
    if (InStar(x, y, 40, 41, 17)) return DarkGold;
    // A shine across the upper left.
    if (Distance(x, y, 30, 28) < 6) return Shine;
    return Gold;
}

std::optional<Rgba> JokerPaint(float x, float y) {
    if (!InRoundRect(x, y, 16, 6, 64, 74, 6)) return std::nullopt;
    if (!InRoundRect(x, y, 18.5f, 8.5f, 61.5f, 71.5f, 4)) return Ink;
    if (InStar(x, y, 40, 42, 18)) return Red;
    if (InStar(x, y, 26, 18, 5) || InStar(x, y, 54, 64, 5)) return Red;
    return Paper;
}

std::optional<Rgba> HintPaint(float x, float y) {
    if (Distance(x, y, 40, 32) <= 22) {
        if (Distance(x, y, 33, 25) < 6) return Shine;
        return Bulb;
    }
    // The neck and the screw base.
    if (InTriangle(x, y, 26, 44, 54, 44, 40, 60) && y <= 54) return Bulb;
    if (InRoundRect(x, y, 30, 52, 50, 68, 3)) {
        const float band = std::fmod(y - 52, 5.5f);
        return band < 1.2f ? Ink : Metal;
    }
    if (InRoundRect(x, y, 35, 67, 45, 73, 2)) return Ink;
    return std::nullopt;
}

// A round arrow: most of a ring with an arrowhead at its start, turning the way `clockwise` says.
std::optional<Rgba> RoundArrow(float x, float y, Rgba color, float from, float to, bool headAtTo) {
    constexpr float cx = 40, cy = 42, r = 22, w = 9;
    if (InArc(x, y, cx, cy, r, w, from, to)) return color;
    const float at = headAtTo ? to : from;
    const float hx = cx + r * std::cos(at), hy = cy - r * std::sin(at);
    // The head points along the ring, away from the arc.
    const float sign = headAtTo ? 1.0f : -1.0f;
    const float tx = -std::sin(at) * sign, ty = -std::cos(at) * sign;  // screen direction of travel
    const float nx = std::cos(at), ny = -std::sin(at);                 // outwards
    if (InTriangle(x, y, hx + nx * 11, hy + ny * 11, hx - nx * 11, hy - ny * 11, hx + tx * 13, hy + ty * 13)) {
        return color;
    }
    return std::nullopt;
}

std::optional<Rgba> UndoPaint(float x, float y) {
    const float pi = std::numbers::pi_v<float>;
    return RoundArrow(x, y, Blue, -pi * 0.75f, pi * 0.85f, true);
}

std::optional<Rgba> RerollPaint(float x, float y) {
    const float pi = std::numbers::pi_v<float>;
    if (auto c = RoundArrow(x, y, Green, pi * 0.1f, pi * 0.8f, true)) return c;
    return RoundArrow(x, y, Green, pi * 1.1f, pi * 1.8f, true);
}

}  // namespace

std::shared_ptr<const Engine::Sprite> Picture(const std::string& name) {
    static const auto coins = Draw(Coins, CoinPaint);
    static const auto joker = Draw(Joker, JokerPaint);
    static const auto hint = Draw(Hint, HintPaint);
    static const auto undo = Draw(Undo, UndoPaint);
    static const auto reroll = Draw(Reroll, RerollPaint);
    if (name == Coins) return coins;
    if (name == Joker) return joker;
    if (name == Hint) return hint;
    if (name == Undo) return undo;
    if (name == Reroll) return reroll;
    return nullptr;
}

void Register() {
    auto& sprites = Quillfern::Ads::RewardedPopupTemplates::Sprites();
    for (const char* name : {Coins, Joker, Hint, Undo, Reroll}) sprites[name] = Picture(name);
}

}  // namespace Harrowdeck::Shop::RewardPictures
