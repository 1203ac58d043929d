#pragma once
// The ad-banner backdrop under the bottom bar: the height (layout units) that
// reserves room for the bottom banner the native side draws.

#include <optional>

namespace Harrowdeck::GameScreen {

struct BannerWaferInput {
    float BannerHeightPixels = 0;
    float DeviceScale = 1;
    bool AdaptiveBanners = false;
    // Banners raised above the safe area: the inset is not taken off.
    bool SafeAreaBannerEnabled = false;
    float SafeAreaBottomPixels = 0;
    bool IsPixelFold = false;
    // Width / height of the screen when the app started.
    float StartAspect = 0;
};

struct BannerWafer {
    static constexpr float PixelFoldHeight = 101;
    static constexpr float PixelFoldMinAspect = 0.57f;
    static constexpr float AdaptiveExtra = 19;
    static constexpr float FixedExtra = 11;
    // The most of the safe area's height the banner may take.
    static constexpr float MaxAreaShare = 0.15f;

    // The strip's height: 101 on an unfolded Pixel Fold; else the banner in layout units (halves
    // to even) plus 19 (adaptive) or 11, less the bottom inset (rounded up) unless banners sit
    // above the safe area. A device scale <= 0 counts as 1.
    [[nodiscard]] static float Height(const BannerWaferInput& in);
    // The strip's most: MaxAreaShare of the safe area's height (layout units).
    [[nodiscard]] static float MaxHeight(float safeAreaHeight);
    // The area the ads side may fill with the banner: the strip's most less the margin the
    // strip adds over the banner, so that banner and margin together stay within the most.
    [[nodiscard]] static float BannerArea(float safeAreaHeight);
    // A computed height kept between 0 and `most` (a `most` <= 0 leaves no strip).
    [[nodiscard]] static float Fit(float height, float most);
    // The decoration anchor above the strip: its height plus the bar's offset.
    [[nodiscard]] static float DecorationAnchorY(float waferHeight);
};

}  // namespace Harrowdeck::GameScreen
