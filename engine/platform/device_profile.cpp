#include "engine/platform/device_profile.h"

namespace Engine {

// The phone is a tall 19.5:9 screen at half its physical resolution (density
// halved with it, so its diagonal stays about 6.4 inches); it keeps clear of a
// status bar/notch on top and a gesture bar at the bottom (turned a quarter
// in landscape: notch on the left, gesture bar on the right). The tablet is a
// 4:3 screen of 9.7 inches with no insets.
const std::vector<DeviceProfile>& DeviceProfiles() {
    static const std::vector<DeviceProfile> profiles = {
        {"phone-portrait", 540, 1170, 200, Rect{0, 17, 540, 1170 - 17 - 44}, ScreenOrientation::Portrait,
         "Harrowdeck Desktop Phone", DeviceKind::Phone},
        {"phone-landscape", 1170, 540, 200, Rect{44, 0, 1170 - 44 - 17, 540}, ScreenOrientation::LandscapeLeft,
         "Harrowdeck Desktop Phone", DeviceKind::Phone},
        {"tablet-portrait", 768, 1024, 132, Rect{0, 0, 768, 1024}, ScreenOrientation::Portrait,
         "Harrowdeck Desktop Tablet", DeviceKind::Tablet},
        {"tablet-landscape", 1024, 768, 132, Rect{0, 0, 1024, 768}, ScreenOrientation::LandscapeLeft,
         "Harrowdeck Desktop Tablet", DeviceKind::Tablet},
    };
    return profiles;
}

const DeviceProfile* FindDeviceProfile(std::string_view name) {
    for (const auto& profile : DeviceProfiles()) {
        if (profile.name == name) return &profile;
    }
    return nullptr;
}

}  // namespace Engine
