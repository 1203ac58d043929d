#pragma once
// Device classes and the detectors that classify a screen.

#include <cstdint>
#include <string>

#include "sdk/core/type_key.h"

namespace Quillfern::Core {

enum class TypeOfMobileDevice : std::int32_t { None = 0, Phone = 1, Phone5 = 2, PhoneX = 4, Tablet = 8, All = 15 };

[[nodiscard]] constexpr bool HasFlag(TypeOfMobileDevice value, TypeOfMobileDevice flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

class IDeviceTypeDetector {
public:
    virtual ~IDeviceTypeDetector() = default;
    // The class of a screen of the given aspect (long side / short side).
    [[nodiscard]] virtual TypeOfMobileDevice GetDeviceType(double aspect) const = 0;
};

// Tablet when the aspect is at most 1.5 or the diagonal at least 7.8 inches;
// else PhoneX above 1.9, Phone above 1.778, Phone5 otherwise. Reads the
// screen's size and density from the engine.
class DeviceTypeDetectorCommon final : public IDeviceTypeDetector {
public:
    [[nodiscard]] TypeOfMobileDevice GetDeviceType(double aspect) const override;
    // The same rule for explicit screen values.
    [[nodiscard]] static TypeOfMobileDevice Classify(double aspect, int width, int height, float dpi);
};

// Tablet when the device model names an iPad, else the aspect thresholds.
class DeviceTypeDetectorIos final : public IDeviceTypeDetector {
public:
    [[nodiscard]] TypeOfMobileDevice GetDeviceType(double aspect) const override;
    [[nodiscard]] static TypeOfMobileDevice Classify(double aspect, const std::string& model);
};

// Whether layouts and templates for tablets apply.
class IDeviceTypeProvider {
    QF_TYPE(IDeviceTypeProvider);
    virtual ~IDeviceTypeProvider() = default;
    [[nodiscard]] virtual bool IsTablet() const = 0;
};

// Stateless: asks ScreenUtils for the Tablet flag.
class DeviceTypeProvider final : public IDeviceTypeProvider {
    QF_TYPE(DeviceTypeProvider, IDeviceTypeProvider);
    [[nodiscard]] bool IsTablet() const override;
};

}  // namespace Quillfern::Core
