#pragma once
// Application: process-level state of the current World — whether the game
// is running, the target frame rate and quitting.

#include <functional>
#include <string>

#include "engine/core/callback_list.h"

namespace Engine {

class Application {
public:
    // True while a World exists and has not delivered its quit notification.
    [[nodiscard]] static bool IsPlaying();
    // Frames per second the real-time loop aims for; -1 (the default) means
    // as fast as the window presents.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the frame loop to end after the current frame.
    static void Quit();
    // Callbacks run once when the application quits, after every behaviour's
    // OnApplicationQuit (the preference store flushes here). Throws
    // std::logic_error without a World.
    static CallbackList<>& Quitting();
    // Told on the main thread, at most once, when a link could not be
    // opened, with why (for the log; the caller says it to the player).
    using UrlNotOpened = std::function<void(const std::string& why)>;
    using UrlOpener = std::function<void(const std::string& url, UrlNotOpened notOpened)>;
    // Asks the platform to open a link (the desktop's browser). Without an
    // opener installed (a headless run, a test) the link is logged and
    // dropped, and `notOpened` (may be empty) is told at once. Main thread only.
    static void OpenURL(const std::string& url, UrlNotOpened notOpened = {});
    // Installs what OpenURL calls; an empty function removes it. The window
    // backend installs the desktop's opener while a display is open.
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace Engine
