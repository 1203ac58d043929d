#pragma once
// The stand-in's page for a screen the device's native SDK would show over
// the game (the support desk's help center, tickets and new request; the
// consent module's privacy preferences, privacy rights, policy and terms).
// The desktop has none of them, so a full-screen panel names the screen and
// says so, with a Close button. While it is up the app has lost the focus,
// as behind a native screen. Main thread only.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace NativeSdk {

class NativeSdk;

class NativeScreenWindow {
public:
    // What a native screen's call does in the stand-in: with the engine
    // running, the panel (`sdk.FocusSimulator` told false at once and true
    // at Close, on the native thread); without it, the focus is taken away
    // for "desk_focus_ms" only.
    static void ShowFor(NativeSdk& sdk, const std::string& title, const std::string& text);
    // Opens the panel (an open one closes first). `focus` (may be empty) is
    // told false now and true once the panel is closed.
    static void Show(const std::string& title, const std::string& text, std::function<void(bool)> focus);
    // Presses Close, as a tap would. False when no panel is open.
    static bool Close();
    [[nodiscard]] static bool IsOpen();
    // The open panel's object, or null (tests read its parts).
    [[nodiscard]] static std::shared_ptr<Engine::GameObject> Object();
    // Forgets the panel without touching its object (the World that held it is gone).
    static void Reset();
};

}  // namespace NativeSdk
