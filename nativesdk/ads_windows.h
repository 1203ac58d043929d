#pragma once
// The stand-in's ads on screen: a full-screen panel for an interstitial or a
// rewarded video (title, placement, a countdown and a close button) and a
// strip for the banner, drawn with the engine's UI in the app's own window
// on top of everything. Each says that no real ad network is used.
//
// A full-screen ad reports through `report` (called on the main thread with
// "shown", "completed", "closed"): shown at once, completed when a rewarded
// video's countdown has run out, closed when the close button is pressed
// (before the end of a rewarded video's countdown that is closing early).
// Interstitials may be closed at any time. Main thread only.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace NativeSdk {

enum class AdWindowKind { Interstitial, Rewarded };

class AdWindows {
public:
    // Opens the full-screen panel; an open one is closed first (it reports
    // closed). `seconds` is the countdown.
    static void ShowFullScreen(AdWindowKind kind, const std::string& placement, int seconds,
                               std::function<void(const char* state)> report);
    // Presses the open panel's close button, as a tap would. False when none is open.
    static bool PressClose();
    [[nodiscard]] static bool IsFullScreenOpen();
    // The open panel's object, or null (tests read its parts).
    [[nodiscard]] static std::shared_ptr<Engine::GameObject> FullScreenObject();

    // Shows the banner strip at the bottom (above `insetPx`) or the top.
    static void ShowBanner(const std::string& placement, bool top, int insetPx, int heightPx);
    static void HideBanner();
    [[nodiscard]] static bool IsBannerShown();

    // Forgets the windows without touching their objects (the World that
    // held them is gone).
    static void Reset();
};

}  // namespace NativeSdk
