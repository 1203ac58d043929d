#pragma once
// CoreDeviceOrientationManager: which orientations the device may rotate to,
// per device class, and orientation locks that features take to freeze it.

#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Quillfern::Core {

struct DeviceSettings {
    bool Portrait = true;
    bool PortraitUpsideDown = false;
    bool LandscapeLeft = false;
    bool LandscapeRight = false;

    // More than one orientation allowed.
    [[nodiscard]] bool IsAnyRotations() const {
        return (Portrait ? 1 : 0) + (PortraitUpsideDown ? 1 : 0) + (LandscapeLeft ? 1 : 0) + (LandscapeRight ? 1 : 0) >
               1;
    }
    // {"p":True,"pud":False,"le":False,"lr":False}
    [[nodiscard]] std::string ToString() const;
};

class CoreDeviceOrientationManager final : public Engine::Behaviour {
public:
    DeviceSettings PhoneSettings;
    DeviceSettings TabletSettings{true, true, true, true};

    // The tablet settings on tablets, else the phone ones.
    [[nodiscard]] const DeviceSettings& CurrentSettings() const;
    // Replaces the current class's settings and applies them.
    void SetCurrentSettings(const DeviceSettings& settings);

    [[nodiscard]] bool IsOrientationLocked() const { return !_orientationLockers.empty(); }
    // The first locker freezes the current orientation.
    void LockOrientation(const void* locker);
    // The last one leaving applies the settings again.
    void UnlockOrientation(const void* locker);
    Event<bool>& OrientationLocked() { return _orientationLocked; }

    // Sets the auto-rotation permissions; with two or more allowed the screen
    // rotates automatically.
    void Apply();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::set<const void*> _orientationLockers;
    Event<bool> _orientationLocked;
    Subscription _deviceTypeToken;
};

}  // namespace Quillfern::Core
