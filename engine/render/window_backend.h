#pragma once
// IWindowBackend: the window the game draws into. Two implementations: the
// SDL2 window (engine/render/sdl) and HeadlessWindowBackend for tests and
// runs without a display. WindowDriver hooks one into the frame loop.

#include <span>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/pixel_rect.h"

namespace Engine {

class DrawList;

struct WindowSettings {
    std::string title = "Harrowdeck";
    // The screen size the game wants (the device profile's); the SDL window
    // fits it to the display keeping its aspect.
    int width = 540;
    int height = 1170;
};

// Something that happened to the window. Pointer positions are engine screen
// pixels from the bottom-left (y up), already mapped from window points, so
// they match the draw list's coordinates.
struct WindowEvent {
    enum class Kind {
        CloseRequested,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Resized,
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        KeyDown,
        KeyUp,
        TextInput,
    };
    Kind kind;
    int width = 0;  // Resized: the new screen size in pixels
    int height = 0;
    float x = 0;  // Pointer*: position; Wheel: scroll amounts
    float y = 0;
    // Pointer*: -1 for the mouse, else the finger id.
    int pointerId = -1;
    // Pointer*: 0 left, 1 right, 2 middle.
    int button = 0;
    // Key*: the key's name ("Escape", "Return", "A", "Left"...); TextInput:
    // the UTF-8 text typed.
    std::string text{};
};

class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;
    // Opens the window; false with `error` set when it cannot be opened.
    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    // Events that arrived since the last call, oldest first.
    virtual std::vector<WindowEvent> PollEvents() = 0;
    // Shows a frame: the window is cleared to `clear` and `frame` drawn.
    virtual void Present(const DrawList& frame, Color32 clear) = 0;
    // Shows a frame that differs from the one presented last only inside
    // `damage` (the frame's screen pixels, rows from the top). A window that
    // keeps its pixels draws just those; the default draws the whole frame.
    virtual void PresentDamaged(const DrawList& frame, Color32 clear, std::span<const PixelRect> /*damage*/) {
        Present(frame, clear);
    }
    // True when the window lost what it showed (uncovered, restored, its
    // surface made anew): the next frame is presented whole even unchanged.
    [[nodiscard]] virtual bool NeedsRedraw() const { return false; }
    // Waits until an event is waiting or `timeoutMs` passed (none: returns at
    // once); true when an event is waiting.
    virtual bool WaitEvents(int /*timeoutMs*/) { return false; }
    // Any thread: a WaitEvents in progress returns at once (true), or the next
    // one does, as if an event had arrived.
    virtual void Interrupt() {}
    // Whether a quit request (the desktop's quit, the last window closed) waits among the
    // events for the next PollEvents.
    [[nodiscard]] virtual bool QuitPending() { return false; }
    virtual void Close() = 0;
    // Asks for a new drawing size in pixels (the game turned the screen): the window takes the
    // nearest size it can (a desktop window keeps inside the display) and reports the size it
    // took as a Resized event from a later PollEvents.
    virtual void RequestSize(int width, int height) = 0;
    // The drawing size in pixels (on a high-DPI display larger than the
    // window's size in points).
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
};

}  // namespace Engine
