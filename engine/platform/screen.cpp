/*
 * Holds the one screen state of the process and answers from it. SetProfile replaces size, insets
 * and orientation together; SetSize and SetOrientation then change the live values without
 * touching the stored profile, so Width and Height may differ from those in Profile. The safe area
 * is not stored but worked out on each call from the current size and the four edge insets.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// profile must stay ahead of width, height and orientation: members are initialized in order of
// declaration, and these three read it.
struct State {
    DeviceProfile profile = DeviceProfiles().front();
    int width = profile.width;
    int height = profile.height;
    Insets insets;
    ScreenOrientation orientation = profile.orientation;
    Screen::AutoRotationFlags autoRotation;
    int sleepTimeout = Screen::SystemSetting;
    bool fullScreen = false;
    int vSyncCount = 1;
};

// Turns the safe rectangle into distances from the edges, with y counted from the bottom.
// Distances stay valid when the window is resized; the rectangle would not.
Insets InsetsOf(const DeviceProfile& p) {
    return {p.safeArea.x, static_cast<float>(p.width) - p.safeArea.XMax(),
            static_cast<float>(p.height) - p.safeArea.YMax(), p.safeArea.y};
}

State& Current() {
    // State gives the insets no values of its own, so they are filled in here, once, on first use.
    static State state = [] {
        State s;
        s.insets = InsetsOf(s.profile);
        return s;
    }();
    return state;
}

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

void Screen::SetProfile(const DeviceProfile& profile) {
    State& s = Current();
    s.profile = profile;
    s.width = profile.width;
    s.height = profile.height;
    s.insets = InsetsOf(profile);
    s.orientation = profile.orientation;
}

const DeviceProfile& Screen::Profile() {
    return Current().profile;
}
int Screen::Width() {
    return Current().width;
}
int Screen::Height() {
    return Current().height;
}
float Screen::Dpi() {
    return Current().profile.dpi;
}
std::string Screen::DeviceModel() {
    return Current().profile.deviceModel;
}
bool Screen::IsTablet() {
    return Current().profile.kind == DeviceKind::Tablet;
}

Rect Screen::SafeArea() {
    const State& s = Current();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // With insets of 17 below and 44 above, a size of 10 x 20 gives bottom 17 and height 20 - 17 -
    // 44 = -41, which becomes 0.
    const float left = std::min(s.insets.left, w), bottom = std::min(s.insets.bottom, h);
    return Rect{left, bottom, std::max(0.0f, w - left - s.insets.right), std::max(0.0f, h - bottom - s.insets.top)};
}

void Screen::SetSize(int width, int height) {
    State& s = Current();
    s.width = std::max(0, width);
    s.height = std::max(0, height);
}

ScreenOrientation Screen::Orientation() {
    return Current().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State& s = Current();
    s.orientation = orientation;
    if (orientation == ScreenOrientation::AutoRotation || orientation == ScreenOrientation::Unknown) return;
    const bool wantPortrait = IsPortrait(orientation);
    const bool isPortrait = s.height >= s.width;
    if (wantPortrait == isPortrait) return;
    std::swap(s.width, s.height);
    // Turning a quarter: the top inset (status bar, notch) becomes the left one.
    const Insets old = s.insets;
    // The order is left, right, top, bottom. Insets of 44 at the top and 17 at the bottom become
    // left 44 and right 17 in landscape. The portrait branch is the exact inverse, so turning
    // there and back restores them.
    s.insets = wantPortrait ? Insets{old.bottom, old.top, old.left, old.right}
                            : Insets{old.top, old.bottom, old.right, old.left};
}

int Screen::SleepTimeout() {
    return Current().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    Current().sleepTimeout = timeout;
}
bool Screen::FullScreen() {
    return Current().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    Current().fullScreen = fullScreen;
}
int Screen::VSyncCount() {
    return Current().vSyncCount;
}
void Screen::SetVSyncCount(int count) {
    Current().vSyncCount = count < 0 ? 0 : count;
}

Screen::AutoRotationFlags Screen::AutoRotation() {
    return Current().autoRotation;
}
void Screen::SetAutoRotation(AutoRotationFlags flags) {
    Current().autoRotation = flags;
}

}  // namespace Engine
