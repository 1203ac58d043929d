/*
 * Chooses the settings of the current device class and passes them to the engine's screen, unless
 * a lock holds the orientation. Start applies them once and subscribes to device class changes,
 * which apply them again while nothing is locked. Locks are kept as a set of addresses: the first
 * one fixes the orientation, and when the set is empty after an unlock, Apply restores the
 * settings.
 */
#include "sdk/core/screen/core_device_orientation_manager.h"

#include "engine/core/handle.h"
#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Core {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string DeviceSettings::ToString() const {
    return std::string("{\"p\":") + Bool(Portrait) + ",\"pud\":" + Bool(PortraitUpsideDown) +
           ",\"le\":" + Bool(LandscapeLeft) + ",\"lr\":" + Bool(LandscapeRight) + "}";
}

const DeviceSettings& CoreDeviceOrientationManager::CurrentSettings() const {
    return ScreenUtils::IsTablet() ? TabletSettings : PhoneSettings;
}

void CoreDeviceOrientationManager::SetCurrentSettings(const DeviceSettings& settings) {
    (ScreenUtils::IsTablet() ? TabletSettings : PhoneSettings) = settings;
    Apply();
}

void CoreDeviceOrientationManager::Apply() {
    const DeviceSettings& settings = CurrentSettings();
    Engine::Screen::AutoRotationFlags flags;
    flags.landscapeLeft = settings.LandscapeLeft;
    flags.landscapeRight = settings.LandscapeRight;
    flags.portrait = settings.Portrait;
    flags.portraitUpsideDown = settings.PortraitUpsideDown;
    Engine::Screen::SetAutoRotation(flags);
    // With one orientation allowed, or none, only the permissions change and the screen's
    // orientation setting is left as it is.
    if (settings.IsAnyRotations()) Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
}

void CoreDeviceOrientationManager::LockOrientation(const void* locker) {
    if (_orientationLockers.empty()) {
        // Setting the orientation to its own current value replaces automatic rotation with a
        // fixed one.
        Engine::Screen::SetOrientation(Engine::Screen::Orientation());
        _orientationLocked.Raise(true);
    }
    // Being a set, it counts a locker once however often it locks, so a single unlock releases it.
    _orientationLockers.insert(locker);
}

void CoreDeviceOrientationManager::UnlockOrientation(const void* locker) {
    _orientationLockers.erase(locker);
    if (_orientationLockers.empty()) {
        Apply();
        _orientationLocked.Raise(false);
    }
}

void CoreDeviceOrientationManager::Start() {
    // The callback goes through a handle, so it does nothing once the manager is gone.
    Engine::Handle<CoreDeviceOrientationManager> self(*this);
    _deviceTypeToken = ScreenUtils::DeviceTypeChanged().Subscribe([self](TypeOfMobileDevice) {
        auto manager = self.Get();
        if (manager && !manager->IsOrientationLocked()) manager->Apply();
    });
    Apply();
}

void CoreDeviceOrientationManager::OnDestroy() {
    _deviceTypeToken.Reset();
}

}  // namespace Quillfern::Core
