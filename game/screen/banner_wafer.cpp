/*
 * Stateless arithmetic that turns a banner's pixel height into a strip height and bounds it by the
 * safe area.
 */
#include "game/screen/banner_wafer.h"

#include <algorithm>
#include <cmath>

#include "game/screen/game_screen_vc.h"

namespace Harrowdeck::GameScreen {

float BannerWafer::Height(const BannerWaferInput& in) {
    if (in.IsPixelFold && in.StartAspect >= PixelFoldMinAspect) return PixelFoldHeight;
    const float scale = in.DeviceScale > 0 ? in.DeviceScale : 1.0f;
    // 150 px at scale 3, adaptive, gives 50 + 19 = 69; a 34 px inset then takes off 12, leaving
    // 57.
    float h = std::nearbyint(in.BannerHeightPixels / scale) + (in.AdaptiveBanners ? AdaptiveExtra : FixedExtra);
    if (!in.SafeAreaBannerEnabled) h -= std::ceil(in.SafeAreaBottomPixels / scale);
    return h;
}

float BannerWafer::MaxHeight(float safeAreaHeight) {
    return std::max(0.0f, safeAreaHeight * MaxAreaShare);
}

float BannerWafer::BannerArea(float safeAreaHeight) {
    // Subtracts the larger margin for either banner kind: 800 high gives 120 - 19 = 101.
    return std::max(0.0f, MaxHeight(safeAreaHeight) - std::max(AdaptiveExtra, FixedExtra));
}

float BannerWafer::Fit(float height, float most) {
    // The inner max keeps the bounds ordered, which std::clamp requires.
    return std::clamp(height, 0.0f, std::max(0.0f, most));
}

float BannerWafer::DecorationAnchorY(float waferHeight) {
    return waferHeight + GameScreenVc::BottomButtonsOffsetY;
}

}  // namespace Harrowdeck::GameScreen
