/*
 * Decides each frame whether the popup is reset, moved or left alone, and acts through the host's
 * callbacks. A frame first runs down the current wait, then deals with a pending orientation
 * change, then starts new waits, and only then compares the area's height with the last applied
 * one. An unchanged height goes to the keyboard handling, a changed one to a new layout. Start has
 * to come first, since both paths compare with the start-up area.
 */
#include "sdk/ui/rateus/feedback_keyboard_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillfern::RateUs {

bool FeedbackKeyboardLayout::ApproximatelyEqual(float a, float b) {
    // For heights near 800 the tolerance is about 0.0008. The tiny second term lets two zero
    // heights count as equal, as the comparison below is strict.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(a - b) < tolerance;
}

void FeedbackKeyboardLayout::Start(const Engine::Rect& area) {
    _onInit = area;
    _lastApplied = area;
}

void FeedbackKeyboardLayout::Stop() {
    _waitFrames = 0;
    _suppress = false;
    _pending = false;
}

void FeedbackKeyboardLayout::OrientationChanged() {
    _orientationChanged = true;
    Stop();
}

void FeedbackKeyboardLayout::Wait(int frames) {
    Stop();
    _suppress = true;
    _waitFrames = frames;
}

void FeedbackKeyboardLayout::Frame(bool keyboardVisible, bool tablet, const Engine::Rect& area, Host& host) {
    // The running wait counts this frame; at its end the held-back layout is applied once.
    if (_waitFrames > 0 && --_waitFrames == 0) {
        _suppress = false;
        if (_pending) {
            _pending = false;
            ApplyLayout(_pendingArea.width > 0 && _pendingArea.height > 0 ? _pendingArea : area, tablet, host);
        }
    }
    if (_orientationChanged) {
        // Leaving before _keyboardLastFrame is updated keeps the closing visible to the hide check
        // below, which then starts its wait.
        if (keyboardVisible) return;
        _orientationChanged = false;
        _onInit = area;
    }
    if (keyboardVisible && !_keyboardLastFrame && tablet) Wait(FramesAfterShowKeyboardTablet);
    if (!keyboardVisible && _keyboardLastFrame) Wait(FramesAfterHideKeyboard);
    _keyboardLastFrame = keyboardVisible;
    if (_suppress) {
        _pendingArea = area;
        _pending = true;
        // Marks the change as dealt with, so that HandleKeyboard does not act on it again after
        // the wait.
        _keyboardHandled = keyboardVisible;
        return;
    }
    if (ApproximatelyEqual(area.height, _lastApplied.height)) {
        HandleKeyboard(area, keyboardVisible, host);
    } else {
        ApplyLayout(area, tablet, host);
    }
}

// For keyboards that cover the screen without shrinking the safe area.
void FeedbackKeyboardLayout::HandleKeyboard(const Engine::Rect& area, bool keyboardVisible, Host& host) {
    if (keyboardVisible == _keyboardHandled) return;
    _keyboardHandled = keyboardVisible;
    if (keyboardVisible && ApproximatelyEqual(area.height, _onInit.height)) {
        // With an area from 0 to 800 and a popup 300 high this is 800 - 150 - 16 = 634, which puts
        // the popup's top edge at 784.
        host.SetContentY(area.y + area.height - host.ContentHeight() / 2 - TopOffset, true);
        return;
    }
    host.ResetLayout(true);
}

void FeedbackKeyboardLayout::ApplyLayout(const Engine::Rect& area, bool tablet, Host& host) {
    _lastApplied = area;
    if (ApproximatelyEqual(area.height, _onInit.height)) {
        host.ResetLayout(true);
        return;
    }
    host.SetContentHeight(area);
    const float target = tablet ? area.y + area.height / 2 : area.y + host.ContentHeight() / 2 + BottomOffset;
    host.SetContentY(target, true);
}

}  // namespace Quillfern::RateUs
