/*
 * Sorts screens into device classes by aspect, with a tablet test first: size and density in the
 * common detector, the model name in the iOS one. The GetDeviceType methods read the engine's
 * screen and hand the values to the static Classify methods, which depend on their arguments
 * alone.
 */
#include "sdk/core/screen/device_type.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Core {
namespace {

TypeOfMobileDevice ByAspect(double aspect) {
    // The limits are exclusive: 2.0 is PhoneX, 1.9 is Phone, and 16:9 (1.7777...) falls just short
    // of 1.778 and is Phone5.
    if (aspect > 1.9) return TypeOfMobileDevice::PhoneX;
    if (aspect > 1.778) return TypeOfMobileDevice::Phone;
    return TypeOfMobileDevice::Phone5;
}

}  // namespace

TypeOfMobileDevice DeviceTypeDetectorCommon::Classify(double aspect, int width, int height, float dpi) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // A density of 0 makes the diagonal infinite: a tablet.
    const float diagonal = std::sqrt(w * w + h * h) / dpi;
    // For example, 1080 x 2340 at 400 dpi has aspect 2.17 and a diagonal of about 6.4 inches, so
    // the aspect decides: PhoneX.
    if (aspect <= 1.5 || diagonal >= 7.8f) return TypeOfMobileDevice::Tablet;
    return ByAspect(aspect);
}

TypeOfMobileDevice DeviceTypeDetectorCommon::GetDeviceType(double aspect) const {
    return Classify(aspect, Engine::Screen::Width(), Engine::Screen::Height(), Engine::Screen::Dpi());
}

TypeOfMobileDevice DeviceTypeDetectorIos::Classify(double aspect, const std::string& model) {
    if (model.find("iPad") != std::string::npos) return TypeOfMobileDevice::Tablet;
    return ByAspect(aspect);
}

TypeOfMobileDevice DeviceTypeDetectorIos::GetDeviceType(double aspect) const {
    return Classify(aspect, Engine::Screen::DeviceModel());
}

bool DeviceTypeProvider::IsTablet() const {
    return HasFlag(ScreenUtils::DeviceType(), TypeOfMobileDevice::Tablet);
}

}  // namespace Quillfern::Core
