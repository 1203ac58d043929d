/*
 * Works out the part of the screen that system bars leave free, as a rectangle in pixels with y
 * counted from the bottom. The Android and iOS detectors keep their last readings and refresh them
 * when forced, when the screen size changes or after a number of frames; while paused they refresh
 * only when forced. The engine detector passes the platform's value through. The minimum size
 * detector wraps another one and remembers the smallest plausible area for each screen size.
 */
#include "sdk/core/screen/safe_area_detector.h"

#include <cmath>

#include "engine/android/android_java_class.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"

namespace Quillfern::Core {
namespace {

bool FrameIntervalPassed(std::int32_t lastFrame, int interval) {
    // The lowest value marks "not read yet" and has no frame to count from, so the callers start
    // their first reading by other conditions.
    if (lastFrame == std::numeric_limits<std::int32_t>::min()) return false;
    // Wrapping difference of 32-bit frame numbers.
    const auto diff = static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Time::FrameCount()) -
                                                static_cast<std::uint32_t>(lastFrame));
    // Strictly more: with an interval of 10 and a last reading at frame 100, frame 110 is too
    // early and 111 is due.
    return diff > interval;
}

int CallInt(const char* method) {
    return Engine::Android::AndroidJavaClass(SafeAreaDetectorAndroid::CoreUtilsClass).CallStatic<std::int32_t>(method);
}

}  // namespace

SafeAreaDetectorAndroid::SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval)
    : _safePointsBottom(safePointsBottom), _frameUpdateInterval(frameUpdateInterval) {}

Engine::Rect SafeAreaDetectorAndroid::SafeArea(bool force) {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    if (!_paused || force) {
        const bool heightChanged = height != _lastUpdatedHeight;
        if (force || FrameIntervalPassed(_lastUpdatedFrame, _frameUpdateInterval) || heightChanged) {
            _top = CallInt("GetStatusBarHeight");
            // The bottom margin is a fixed number of points, so it is converted again only for a
            // new height, while the status bar is read at every refresh.
            if (heightChanged) {
                _bottom = Engine::Android::AndroidJavaClass(CoreUtilsClass)
                              .CallStatic<std::int32_t>("PointsToPixels", static_cast<std::int32_t>(_safePointsBottom));
            }
            _lastUpdatedFrame = Engine::Time::FrameCount();
            _lastUpdatedHeight = height;
        }
    }
    // The margins may be cached, but width and height are current. A height of 2340 with 80 above
    // and 40 below gives y 40 and height 2220.
    return Engine::Rect{0, static_cast<float>(_bottom), static_cast<float>(width),
                        static_cast<float>(height - _top - _bottom)};
}

Engine::Rect SafeAreaDetectorAndroid::SafeAreaWithoutKeyboard() {
    // Nothing is cached here: both heights are read on each call, and the keyboard takes the place
    // of the bottom margin.
    const int top = CallInt("GetStatusBarHeight");
    const int keyboard = CallInt("GetKeyboardHeight");
    return Engine::Rect{0, static_cast<float>(keyboard), static_cast<float>(Engine::Screen::Width()),
                        static_cast<float>(Engine::Screen::Height() - top - keyboard)};
}

Engine::Rect SafeAreaDetectorEngine::SafeArea(bool /*force*/) {
    return Engine::Screen::SafeArea();
}

Engine::Rect SafeAreaDetectorIos::SafeArea(bool force) {
    if (!_paused || force) {
        const int width = Engine::Screen::Width();
        if (force || FrameIntervalPassed(_lastUpdatedFrame, _frameUpdateInterval) || width != _lastUpdatedWidth ||
            _lastUpdatedFrame == std::numeric_limits<std::int32_t>::min()) {
            const int height = Engine::Screen::Height();
            Engine::Rect platform = Engine::Screen::SafeArea();
            // The platform reports the full height as free on a screen this small, so a fixed
            // strip is taken off the top; y stays 0 and only the height shrinks.
            if (height <= 1136 && std::fabs(platform.height - static_cast<float>(height)) < 0.1f) {
                platform =
                    Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height - _iphone5TopSafeSpace)};
            }
            _safeAreaCached = platform;
            _lastUpdatedFrame = Engine::Time::FrameCount();
            _lastUpdatedWidth = width;
        }
    }
    return _safeAreaCached;
}

Engine::Rect SafeAreaMinSizeDetector::SafeArea(bool force) {
    const Engine::Rect rect = _safeAreaDetector->SafeArea(force);
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // The area must lie the same way as the screen. A wide area on an upright screen, for
    // instance, is not stored.
    const bool valid = height >= width ? rect.width <= rect.height : rect.width > rect.height;
    const auto key = std::make_pair(width, height);
    auto it = _safeAreas.find(key);
    if (it != _safeAreas.end()) {
        // On one screen size, heights of 1109, 1000 and 1109 return 1109, 1000 and 1000: the
        // stored area only ever gets lower.
        if (valid && rect.height < it->second.height) {
            it->second = rect;
            return rect;
        }
        return it->second;
    }
    // An implausible first reading is returned as it is but not remembered, so a later valid one
    // can still become the entry.
    if (valid) _safeAreas.emplace(key, rect);
    return rect;
}

}  // namespace Quillfern::Core
