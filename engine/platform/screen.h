#pragma once
// Screen: the live screen of the process — size, density, safe area,
// orientation and device model — taken from a device profile and kept up to
// date by the window (resizes). Main thread only.

#include <string>

#include "engine/core/vector.h"
#include "engine/platform/device_profile.h"

namespace Engine {

class Screen {
public:
    // Makes `profile` the current screen (the default is "phone-portrait").
    static void SetProfile(const DeviceProfile& profile);
    [[nodiscard]] static const DeviceProfile& Profile();

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static float Dpi();
    [[nodiscard]] static Rect SafeArea();
    [[nodiscard]] static std::string DeviceModel();
    [[nodiscard]] static bool IsTablet();

    // The window changed size: the safe area keeps its insets from each edge
    // (clamped to the new size).
    static void SetSize(int width, int height);

    [[nodiscard]] static ScreenOrientation Orientation();
    // Portrait values make the screen at least as high as wide and landscape
    // values wider than high (swapping size and insets when needed);
    // AutoRotation keeps the current shape.
    static void SetOrientation(ScreenOrientation orientation);

    // Display settings the game asks for; kept, and read by the window.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    [[nodiscard]] static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
    [[nodiscard]] static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    // 0 = no vertical sync, 1 = every vertical blank (the default).
    [[nodiscard]] static int VSyncCount();
    static void SetVSyncCount(int count);

    // Which orientations auto-rotation may turn to.
    struct AutoRotationFlags {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
    };
    [[nodiscard]] static AutoRotationFlags AutoRotation();
    static void SetAutoRotation(AutoRotationFlags flags);
};

}  // namespace Engine
