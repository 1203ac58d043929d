/*
 * Draws ring and round-cap sprites in code and gives them to a progress bar that lacks its own.
 * Both shapes come from the same inner share, so a cap is exactly as wide as its band. Sprites are
 * drawn once per share and kept in static caches.
 */
#include "sdk/liveops/ui/widgets/live_ops_ring_look.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"

namespace LiveOps {

namespace {

constexpr int SpriteSize = 128;

Engine::UI::SpritePtr Cached(std::map<int, Engine::UI::SpritePtr>& cache, const char* kind, float innerShare,
                             const auto& make) {
    // Shares are told apart in thousandths: 0.8 gives key 800 and the name "live_ops_ring_800",
    // and shares that round to one key get one sprite.
    const int key = static_cast<int>(std::lround(innerShare * 1000));
    auto& sprite = cache[key];
    if (!sprite) sprite = make(std::string(kind) + "_" + std::to_string(key));
    return sprite;
}

// A cap over the fill: of the fill's rect, turned by the bar about its centre.
Engine::UI::Image* MakeCap(Engine::UI::Image& fill, const char* name, float innerShare) {
    auto object = Engine::UI::RectTransform::Create(name, &fill.GetTransform());
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    // The cap covers the fill's whole rect with a central pivot, so turning it carries the disc
    // along the band.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetSprite(RingCapSprite(innerShare));
    image->SetColor(fill.GetColor());
    image->raycastTarget = false;
    return image.get();
}

}  // namespace

Engine::UI::SpritePtr RingSprite(float innerShare) {
    static std::map<int, Engine::UI::SpritePtr> cache;
    return Cached(cache, "live_ops_ring", innerShare, [innerShare](const std::string& name) {
        return ShapeSprite(SpriteSize, name, [innerShare](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            return r <= 1 && r >= innerShare;
        });
    });
}

Engine::UI::SpritePtr RingCapSprite(float innerShare) {
    static std::map<int, Engine::UI::SpritePtr> cache;
    return Cached(cache, "live_ops_ring_cap", innerShare, [innerShare](const std::string& name) {
        // For a share of 0.8 the disc's centre is 0.9 from the middle and its radius 0.1, so it
        // touches both 0.8 and 1.
        const float middle = (1 + innerShare) / 2;
        const float radius = (1 - innerShare) / 2;
        return ShapeSprite(SpriteSize, name, [middle, radius](float x, float y) {
            // As y points down, the centre at y = -middle is at the top.
            const float dy = y + middle;
            return x * x + dy * dy <= radius * radius;
        });
    });
}

void ApplyRoundRingLook(LiveOpsRadialProgressBar& bar, float fillInnerShare, float backgroundInnerShare) {
    if (bar._background && !bar._background->Sprite()) bar._background->SetSprite(RingSprite(backgroundInnerShare));
    auto* fill = bar._loadingBar;
    if (!fill) return;
    if (!fill->Sprite()) fill->SetSprite(RingSprite(fillInnerShare));
    if (!bar._dotStatic) bar._dotStatic = MakeCap(*fill, "DotStatic", fillInnerShare);
    if (!bar._dotDynamic) bar._dotDynamic = MakeCap(*fill, "DotDynamic", fillInnerShare);
}

}  // namespace LiveOps
