#pragma once
// Device-dependent layout of live-ops views: the layout values and the
// rectangle sizes chosen by device type and orientation, the height of the
// unsafe band at the top of the screen, and the banner's themed look (a flat
// colour or a two-colour gradient).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/services/themes/theme_values.h"
#include "sdk/ui/windows/window_types.h"

namespace LiveOps {

using Quillfern::Core::TypeOfMobileDevice;
using Quillfern::UI::QuillScreenOrientation;

// -1 leaves a value unset for the layout system.
struct LiveOpsLayoutElementSetting {
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    std::int32_t layoutPriority = 1;
};

struct DeviceSetting {
    QuillScreenOrientation Orientation = QuillScreenOrientation::Everything;
    bool IsTablet = false;
    LiveOpsLayoutElementSetting Setting;
};

// The first setting whose orientation shares a flag with `orientation` and
// whose tablet flag equals `isTablet`; null when none does.
const LiveOpsLayoutElementSetting* SelectDeviceSetting(const std::vector<DeviceSetting>& settings,
                                                       QuillScreenOrientation orientation, bool isTablet);

struct ControlPair {
    bool Control = false;
    float Value = 0;
};

struct RectTransformSettings {
    TypeOfMobileDevice DeviceType = TypeOfMobileDevice::None;
    QuillScreenOrientation ScreenOrientations = QuillScreenOrientation::Everything;
    ControlPair Width, Height, AnchoredX, AnchoredY;
};

// Landscape when wider than high, else Portrait.
QuillScreenOrientation OrientationOf(float width, float height);

// The first entry that holds every flag of `device` and the orientation.
const RectTransformSettings* SelectRectSettings(const std::vector<RectTransformSettings>& settings,
                                                TypeOfMobileDevice device, QuillScreenOrientation orientation);

// A rectangle's size and anchored position after an entry: controlled
// values replace, the rest stay.
struct RectLayout {
    float Width = 0, Height = 0, AnchoredX = 0, AnchoredY = 0;
};
RectLayout ApplyRectSettings(const RectTransformSettings& settings, RectLayout layout);

// The unsafe band above the safe area, in the full-screen rectangle's units:
// its height minus the safe area's bottom and height.
float TopUnsafeHeight(const Engine::Rect& fullScreen, const Engine::Rect& scaledSafeArea);

// The banner background: a flat colour when the theme's solid-colour flag
// is on (colour only when the theme has it), else a white image under a
// gradient whose colours change only when both gradient keys are found.
struct BannerLook {
    bool GradientOn = false;
    std::optional<Quillfern::Themes::Color> ImageColor;
    std::optional<Quillfern::Themes::Color> Top, Bottom;
};
struct BannerGradientKeys {
    std::string Top = "lo_in_gradient_top";
    std::string Bottom = "lo_in_gradient_bottom";
    std::string SolidColorState = "lo_in_banner_solid_color";
    std::string SolidColor = "lo_in_banner_solid_color";
};
// Looked up through ThemeManager's static lookups.
BannerLook ResolveBannerLook(const BannerGradientKeys& keys);

// Both gradient colours from the theme; false with both transparent black
// unless both keys are found.
bool GetGradientColors(const std::string& topKey, const std::string& bottomKey, Quillfern::Themes::Color& top,
                       Quillfern::Themes::Color& bottom);

}  // namespace LiveOps
