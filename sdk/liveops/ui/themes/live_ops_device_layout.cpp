/*
 * Holds the choices and arithmetic behind the device-dependent components and the banner, as free
 * functions that keep no state. The two searches return a pointer into the caller's vector, or
 * null, so the result is good only while that vector is unchanged. The banner functions read the
 * theme manager and return a description that the caller applies.
 */
#include "sdk/liveops/ui/themes/live_ops_device_layout.h"

#include "sdk/services/themes/theme_manager.h"

namespace LiveOps {

namespace Themes = Quillfern::Themes;

const LiveOpsLayoutElementSetting* SelectDeviceSetting(const std::vector<DeviceSetting>& settings,
                                                       QuillScreenOrientation orientation, bool isTablet) {
    for (const auto& entry : settings) {
        // One common orientation flag is enough, but the tablet flag must be equal: an Everything
        // entry with `IsTablet` false is passed over on a tablet.
        if (Quillfern::UI::SharesFlag(entry.Orientation, orientation) && entry.IsTablet == isTablet)
            return &entry.Setting;
    }
    return nullptr;
}

QuillScreenOrientation OrientationOf(float width, float height) {
    // A square screen counts as Portrait.
    return width > height ? QuillScreenOrientation::Landscape : QuillScreenOrientation::Portrait;
}

const RectTransformSettings* SelectRectSettings(const std::vector<RectTransformSettings>& settings,
                                                TypeOfMobileDevice device, QuillScreenOrientation orientation) {
    const auto deviceFlags = static_cast<std::int32_t>(device);
    const auto orientationFlags = static_cast<std::int32_t>(orientation);
    for (const auto& entry : settings) {
        const auto entryDevice = static_cast<std::int32_t>(entry.DeviceType);
        const auto entryOrientation = static_cast<std::int32_t>(entry.ScreenOrientations);
        // Stricter than `SelectDeviceSetting`: the entry must contain all the requested bits, not
        // just one of them.
        if ((entryDevice & deviceFlags) == deviceFlags && (entryOrientation & orientationFlags) == orientationFlags)
            return &entry;
    }
    return nullptr;
}

RectLayout ApplyRectSettings(const RectTransformSettings& settings, RectLayout layout) {
    if (settings.Width.Control) layout.Width = settings.Width.Value;
    if (settings.Height.Control) layout.Height = settings.Height.Value;
    if (settings.AnchoredX.Control) layout.AnchoredX = settings.AnchoredX.Value;
    if (settings.AnchoredY.Control) layout.AnchoredY = settings.AnchoredY.Value;
    return layout;
}

float TopUnsafeHeight(const Engine::Rect& fullScreen, const Engine::Rect& scaledSafeArea) {
    // `y` is the safe area's lower edge. With a height of 1170 and a safe area from 17 to 1126
    // (1109 high), the band is 1170 - 17 - 1109 = 44.
    return fullScreen.height - scaledSafeArea.y - scaledSafeArea.height;
}

bool GetGradientColors(const std::string& topKey, const std::string& bottomKey, Themes::Color& top,
                       Themes::Color& bottom) {
    if (Themes::ThemeManager::GetColorStatic(topKey, top) && Themes::ThemeManager::GetColorStatic(bottomKey, bottom))
        return true;
    // The first lookup may already have filled `top` when the second fails, so both are
    // overwritten to avoid a half-themed pair.
    top = bottom = Themes::TransparentBlack;
    return false;
}

BannerLook ResolveBannerLook(const BannerGradientKeys& keys) {
    BannerLook look;
    bool solid = false;
    // The flag must be both present and true; a theme that lists it as false gets the gradient.
    if (Themes::ThemeManager::GetStateStatic(keys.SolidColorState, solid) && solid) {
        Themes::Color color;
        if (Themes::ThemeManager::GetColorStatic(keys.SolidColor, color)) look.ImageColor = color;
        return look;
    }
    look.GradientOn = true;
    look.ImageColor = Themes::Color{1, 1, 1, 1};
    Themes::Color top, bottom;
    // On a miss `Top` and `Bottom` stay empty, which tells the caller to keep the colours it has,
    // not to paint the transparent ones.
    if (GetGradientColors(keys.Top, keys.Bottom, top, bottom)) {
        look.Top = top;
        look.Bottom = bottom;
    }
    return look;
}

}  // namespace LiveOps
