#pragma once
// ScreenUtils: the device class (computed once from the screen's shape and
// size), the current safe area and its scaling into layout space, and the
// relay of orientation changes once the screen size has caught up with them.
// Main thread only.

#include <memory>

#include "engine/core/vector.h"
#include "engine/platform/device_profile.h"
#include "sdk/core/event.h"
#include "sdk/core/screen/device_orientation_listener.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/core/screen/safe_area_detector.h"

namespace Quillfern::Core {

class ScreenUtils {
public:
    static constexpr const char* Tag = "[screen]";
    static constexpr double Epsilon = 1e-6;
    static constexpr Engine::Vector2 PhoneReferenceResolution{375, 667};
    static constexpr Engine::Vector2 TabletReferenceResolution{834, 1194};

    // Classifies the device once (until the device-type detector changes);
    // raises DeviceTypeChanged and AspectChanged on change.
    static void Init();
    [[nodiscard]] static double ScreenAspect();
    [[nodiscard]] static double InverseScreenAspect();
    [[nodiscard]] static TypeOfMobileDevice DeviceType();
    [[nodiscard]] static bool IsTablet() { return DeviceType() == TypeOfMobileDevice::Tablet; }
    // Read live.
    [[nodiscard]] static bool IsLandscape();
    [[nodiscard]] static int MinDimension();
    [[nodiscard]] static int MaxDimension();

    [[nodiscard]] static Engine::Rect SafeArea();
    [[nodiscard]] static Engine::Rect SafeAreaForce();
    [[nodiscard]] static Engine::Rect SafeAreaWithoutKeyboard();
    // The safe area scaled into a rectangle of the given size: x and width by
    // rect width / screen width, y and height by rect height / screen height
    // (the rectangle's own position is not added).
    [[nodiscard]] static Engine::Rect ScaledSafeArea(const Engine::Rect& rect);
    [[nodiscard]] static Engine::Rect ScaledSafeAreaWithoutKeyboard(const Engine::Rect& rect);
    [[nodiscard]] static Engine::Rect SmallestSafeArea(const Engine::Rect& rect) { return ScaledSafeArea(rect); }
    // The scale an "expand" canvas scaler applies for a reference resolution.
    [[nodiscard]] static float GetScaleForExpandMode(Engine::Vector2 referenceResolution);

    // The detectors; the defaults are made on first use (the safe area: the
    // minimum-size wrapper around the Android detector, 16 bottom points,
    // 60 frames).
    static ISafeAreaDetector& SafeAreaDetector();
    static void SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector);
    static IDeviceTypeDetector& DeviceTypeDetector();
    // A different detector re-classifies at once.
    static void SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector);
    // A bare Android detector with the given bottom points.
    static void SetAndroidBottomSafeArea(int points);

    // Orientation changes, on the main thread. The first subscription starts
    // the native listener; when the last one ended, it is stopped.
    [[nodiscard]] static Subscription SubscribeOrientationChanged(
        std::function<void(Engine::ScreenOrientation)> handler);
    static Event<TypeOfMobileDevice>& DeviceTypeChanged();
    static Event<double>& AspectChanged();

    // The orientation listener to use (tests); the default is the native one.
    static void SetOrientationListener(std::shared_ptr<IDeviceOrientationListener> listener);
    // Forgets the classification, detectors, listener and subscribers.
    static void Reset();

private:
    static void OnNativeOrientation(Engine::ScreenOrientation orientation);
};

}  // namespace Quillfern::Core
