#pragma once
// Handheld: the device's vibrator. A desktop has none, so a vibration goes to
// the vibrator that the platform layer installs (the Android bridge, or a
// test) and is dropped while none is installed. Main thread only.

#include <functional>

namespace Engine {

class Handheld {
public:
    // One short default vibration of the device; nothing without a vibrator.
    static void Vibrate();
    // Installs what Vibrate calls; an empty function removes it. A vibrator
    // may replace or remove itself while it runs.
    static void SetVibrator(std::function<void()> vibrator);
};

}  // namespace Engine
