#pragma once
// LeadebroardsDeviceSpecificComponent: the device-specific rectangle of the
// leaderboards screen's templates (phone, tablet portrait, tablet landscape),
// applied when it wakes and again at each orientation change of its
// windows manager.

#include "sdk/ui/device/device_specific_value.h"

namespace Quillfern::Tournaments {

class LeadebroardsDeviceSpecificComponent final : public UI::DeviceSpecificRectTransformComponent {};

}  // namespace Quillfern::Tournaments
