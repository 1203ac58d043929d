#pragma once
// FeedbackKeyboardLayout: where the feedback popup goes while the on-screen
// keyboard comes and goes. Each frame (after the frame's updates) it takes
// the keyboard's visibility and the safe area without the keyboard (in the
// root's coordinates) and tells its host to size and move the popup. After
// the keyboard appears on a tablet, and after it disappears on any device,
// layout changes are held back for a few frames and then applied once with
// the last area seen. An orientation change holds everything until the
// keyboard has closed and then takes the new area as the start-up one.

#include <functional>

#include "engine/core/vector.h"

namespace Quillfern::RateUs {

class FeedbackKeyboardLayout {
public:
    static constexpr int FramesAfterShowKeyboardTablet = 15;
    static constexpr int FramesAfterHideKeyboard = 2;

    struct Host {
        // Sizes the popup for an area.
        std::function<void(const Engine::Rect&)> SetContentHeight;
        std::function<float()> ContentHeight;
        // Moves the popup's centre (its anchored y above the root's bottom).
        std::function<void(float target, bool animate)> SetContentY;
        // Sizes the popup for the root's height and centres it.
        std::function<void(bool animate)> ResetLayout;
    };

    float BottomOffset = 16;
    float TopOffset = 16;

    // The area at start-up (also the last applied one).
    void Start(const Engine::Rect& area);
    // Whether a start-up area with a height was taken.
    [[nodiscard]] bool Started() const { return _onInit.height > 0; }
    // One frame: the keyboard's visibility, whether the device is a tablet, and the current area.
    void Frame(bool keyboardVisible, bool tablet, const Engine::Rect& area, Host& host);
    // Holds the layout until the keyboard has closed; stops a running wait.
    void OrientationChanged();
    // Stops a running wait (unload, destruction).
    void Stop();
    [[nodiscard]] bool Suppressed() const { return _suppress; }

    // Heights differing by less than max(1e-6 x the larger magnitude, 8 x the smallest positive float).
    [[nodiscard]] static bool ApproximatelyEqual(float a, float b);

private:
    void Wait(int frames);
    void HandleKeyboard(const Engine::Rect& area, bool keyboardVisible, Host& host);
    void ApplyLayout(const Engine::Rect& area, bool tablet, Host& host);

    Engine::Rect _onInit{};
    Engine::Rect _lastApplied{};
    bool _orientationChanged = false;
    bool _keyboardLastFrame = false;
    bool _keyboardHandled = false;
    bool _suppress = false;
    bool _pending = false;
    Engine::Rect _pendingArea{};
    int _waitFrames = 0;
};

}  // namespace Quillfern::RateUs
