#pragma once
// Device profiles: the screens the desktop build pretends to be. A profile
// gives the screen size in pixels, density, the platform's safe area, the
// orientation, the device model and whether it is a phone or a tablet.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace Engine {

// Values as the platform numbers them.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

enum class DeviceKind { Phone, Tablet };

struct DeviceProfile {
    std::string name;
    int width = 0;   // pixels
    int height = 0;  // pixels
    float dpi = 0;   // 0 = unknown
    // The part free of system bars: (x, y, width, height), y from the bottom.
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::string deviceModel;
    DeviceKind kind = DeviceKind::Phone;
};

// The profiles, the default ("phone-portrait") first.
[[nodiscard]] const std::vector<DeviceProfile>& DeviceProfiles();
// The profile with this exact name, or null.
[[nodiscard]] const DeviceProfile* FindDeviceProfile(std::string_view name);

}  // namespace Engine
