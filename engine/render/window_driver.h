#pragma once
// WindowDriver: connects a window backend to the current World's frame. In
// the input phase it polls the window's events — a close request asks the
// application to quit, focus and pause changes reach every behaviour, a
// resize is handed to the resize callback, pointer, wheel, key and text
// events go to InputEvents — and in the render phase it builds the frame's
// draw list with its FrameRenderer and presents it — only when it differs
// from the frame presented last, and then only the rectangles where it
// differs, unless the window lost its pixels; a frame in which the quit was
// asked is neither built nor presented. As the frame loop's waiter it
// tells still frames and waits for the window's events. Detaches itself when
// destroyed.

#include <functional>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/frame_loop.h"
#include "engine/render/draw_list_diff.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/window_backend.h"

namespace Engine {

class World;

class WindowDriver final : public IFrameWaiter {
public:
    // `window` must be open and outlive the driver.
    WindowDriver(World& world, IWindowBackend& window);
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    ~WindowDriver() override;

    // Called with the new size after the window was resized.
    std::function<void(int width, int height)> onResized;
    // A close request first reaches InputEvents (where it is the back key),
    // then this; the app quits unless it is set and answers true (the request
    // was taken as a back step, e.g. a popup closed). Quitting, the app first
    // loses the focus and is paused, unless it already has been.
    std::function<bool()> onCloseRequested;
    // Pointer, wheel, key and text events, in arrival order, during the
    // frame's input phase.
    CallbackList<const WindowEvent&> InputEvents;

    [[nodiscard]] FrameRenderer& Frames() { return _frames; }

    // Whether the last frame was presented (it differed from the one before).
    [[nodiscard]] bool FrameChanged() const override { return _changed; }
    // Waits for the window's events until `untilUs` on the world's clock.
    void WaitUntil(std::int64_t untilUs) override;
    // Any thread: ends the wait for the window's events.
    void Interrupt() override { _window.Interrupt(); }
    // Whether the window has a quit request waiting for the next frame.
    [[nodiscard]] bool QuitArrived() override { return _window.QuitPending(); }

private:
    void PumpEvents();
    void PresentFrame();
    // Focus lost and paused as a phone app is when it is closed, then the quit.
    void Leave();
    // Asks the window for the screen's size when the screen was turned and the window was not.
    void FollowScreenTurn();
    World& _world;
    bool _hasFocus = true;
    bool _paused = false;
    IWindowBackend& _window;
    FrameRenderer _frames;
    CallbackList<>::Token _inputToken = 0;
    CallbackList<>::Token _renderToken = 0;
    // The screen's shape when last looked at.
    bool _screenUpright;
    // What the window shows, and whether the last frame changed it.
    FrameSignature _presented;
    bool _changed = false;
};

}  // namespace Engine
