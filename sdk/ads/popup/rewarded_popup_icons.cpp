#include "sdk/ads/popup/rewarded_popup_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Quillfern::Ads::RewardedIcons {

namespace {

constexpr int Scale = 2;    // texture pixels per canvas unit
constexpr int Samples = 4;  // per pixel side, for smooth edges

// Whether the point (x, y) in canvas units (origin at the top-left, y down)
// lies inside the shape.
using Shape = std::function<bool(float x, float y)>;

std::shared_ptr<const Engine::Sprite> Draw(int width, int height, const char* name, const Shape& inside) {
    auto texture = Engine::Texture::Create(width * Scale, height * Scale, name);
    for (int py = 0; py < height * Scale; ++py) {
        for (int px = 0; px < width * Scale; ++px) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const float x = (px + (sx + 0.5f) / Samples) / Scale;
                    const float y = (py + (sy + 0.5f) / Samples) / Scale;
                    if (inside(x, y)) ++hits;
                }
            }
            if (hits == 0) continue;
            const auto alpha = static_cast<std::uint8_t>(255 * hits / (Samples * Samples));
            texture->SetPixel(px, py, Engine::Color32{255, 255, 255, alpha});
        }
    }
    return Engine::Sprite::FromTexture(texture, 100.0f * Scale, name);
}

bool InCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A rectangle from (x0, y0) to (x1, y1) with corners rounded by r.
bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = std::clamp(x, x0 + r, x1 - r);
    const float cy = std::clamp(y, y0 + r, y1 - r);
    return InCircle(x, y, cx, cy, r);
}

// The triangle a, b, c (either winding).
bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const auto side = [&](float px, float py, float qx, float qy) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Distance of (x, y) from the segment a-b.
float FromSegment(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// The camera: a rounded body and a lens wedge on its right, in a w × h box.
bool InCamera(float x, float y, float w, float h) {
    const float bodyRight = w * 0.66f;
    return InRoundRect(x, y, 0, h * 0.1f, bodyRight, h * 0.9f, h * 0.16f) ||
           InTriangle(x, y, bodyRight - 1, h * 0.5f, w, h * 0.12f, w, h * 0.88f);
}

}  // namespace

std::shared_ptr<const Engine::Sprite> Disc() {
    static const auto sprite = Draw(64, 64, "rw_disc", [](float x, float y) { return InCircle(x, y, 32, 32, 32); });
    return sprite;
}

std::shared_ptr<const Engine::Sprite> SpinnerArc() {
    static const auto sprite = Draw(26, 26, "rw_spinner", [](float x, float y) {
        constexpr float c = 13, r = 11, half = 1.6f;
        const float d = std::hypot(x - c, y - c);
        // The gap is the upper right quarter; its edges end in round caps.
        const float angle = std::atan2(c - y, x - c);  // 0 to the right, counter-clockwise
        const bool inGap = angle > 0 && angle < std::numbers::pi_v<float> / 2;
        if (!inGap && std::abs(d - r) <= half) return true;
        return InCircle(x, y, c + r, c, half) || InCircle(x, y, c, c - r, half);
    });
    return sprite;
}

std::shared_ptr<const Engine::Sprite> Video() {
    static const auto sprite = Draw(24, 16, "rw_video", [](float x, float y) { return InCamera(x, y, 24, 16); });
    return sprite;
}

std::shared_ptr<const Engine::Sprite> NoNetwork() {
    static const auto sprite = Draw(20, 16, "rw_no_network", [](float x, float y) {
        constexpr float cx = 10, cy = 14.5f;
        if (InCircle(x, y, cx, cy, 1.8f)) return true;
        const float d = std::hypot(x - cx, y - cy);
        const float angle = std::atan2(cy - y, x - cx);
        if (angle < std::numbers::pi_v<float> * 0.25f || angle > std::numbers::pi_v<float> * 0.75f) return false;
        for (float r : {5.0f, 9.0f, 13.0f}) {
            if (std::abs(d - r) <= 1.1f) return true;
        }
        return false;
    });
    return sprite;
}

std::shared_ptr<const Engine::Sprite> NoVideo() {
    static const auto sprite = Draw(40, 28, "rw_no_video", [](float x, float y) {
        // The strike and a clear margin along it, so it reads over the body.
        const float d = FromSegment(x, y, 4, 2, 36, 26);
        if (d <= 1.6f) return true;
        if (d <= 3.6f) return false;
        return InCamera(x - 4, y - 4, 32, 20);
    });
    return sprite;
}

std::shared_ptr<const Engine::Sprite> Gift() {
    static const auto sprite = Draw(70, 70, "rw_gift", [](float x, float y) {
        const bool lid = InRoundRect(x, y, 4, 22, 66, 36, 3);
        const bool box = InRoundRect(x, y, 9, 39, 61, 68, 3);
        const bool ribbon = x >= 31 && x <= 39;
        if ((lid || box) && !ribbon) return true;
        if (ribbon && y >= 22 && y <= 68) return false;  // the ribbon shows as a gap in the box
        // The bow: two loops over the lid.
        const auto loop = [&](float cx) {
            const float d = std::hypot((x - cx) / 1.3f, y - 12);
            return d <= 8 && d >= 4;
        };
        return loop(25) || loop(45);
    });
    return sprite;
}

}  // namespace Quillfern::Ads::RewardedIcons
