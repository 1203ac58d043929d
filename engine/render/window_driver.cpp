#include "engine/render/window_driver.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/screen.h"

namespace Engine {

WindowDriver::WindowDriver(World& world, IWindowBackend& window)
    : _world(world), _window(window), _screenUpright(Screen::Height() >= Screen::Width()) {
    _inputToken = _world.OnInput.Add([this] { PumpEvents(); });
    _renderToken = _world.OnRender.Add([this] { PresentFrame(); });
}

void WindowDriver::PresentFrame() {
    // The frame that asked to quit is the last: nobody would see it.
    if (_world.QuitRequested()) {
        _changed = false;
        return;
    }
    const DrawList& frame = _frames.BuildFrame(_window.Width(), _window.Height());
    const FrameSignature& now = _frames.Signature();
    const bool redraw = _window.NeedsRedraw();
    _changed = redraw || !now.SameAs(_presented);
    if (!_changed) return;
    const std::vector<PixelRect> damage =
        redraw ? std::vector<PixelRect>{{0, 0, frame.ScreenWidth(), frame.ScreenHeight()}}
               : FrameDamage(_presented, now);
    _presented = now;
    // Changes only outside the screen: nothing to show.
    if (damage.empty()) {
        _changed = false;
        return;
    }
    _window.PresentDamaged(frame, _frames.ClearColor(), damage);
}

void WindowDriver::WaitUntil(std::int64_t untilUs) {
    // The window waits in whole milliseconds; the clock sleeps the rest (all of it for a
    // window that cannot wait).
    const std::int64_t leftMs = (untilUs - _world.Clock().NowUs()) / 1000;
    if (leftMs > 0 && _window.WaitEvents(static_cast<int>(std::min<std::int64_t>(leftMs, 1 << 30)))) return;
    // A wait cut short by a signal (the desktop's quit) reports no event yet.
    if (_window.QuitPending()) return;
    _world.Clock().SleepUntil(untilUs);
}

WindowDriver::~WindowDriver() {
    _world.OnInput.Remove(_inputToken);
    _world.OnRender.Remove(_renderToken);
}

void WindowDriver::FollowScreenTurn() {
    const int width = Screen::Width(), height = Screen::Height();
    const bool upright = height >= width;
    if (width <= 0 || height <= 0 || upright == _screenUpright) return;
    _screenUpright = upright;
    // The screen turned while the window kept its shape: the window answers with a Resized
    // event, which brings the screen to the window's real size.
    if (upright != (_window.Height() >= _window.Width())) _window.RequestSize(width, height);
}

void WindowDriver::PumpEvents() {
    FollowScreenTurn();
    for (const WindowEvent& event : _window.PollEvents()) {
        switch (event.kind) {
            case WindowEvent::Kind::CloseRequested:
                InputEvents.Raise(event);
                if (!onCloseRequested || !onCloseRequested()) Leave();
                break;
            case WindowEvent::Kind::FocusGained:
            case WindowEvent::Kind::FocusLost:
                _hasFocus = event.kind == WindowEvent::Kind::FocusGained;
                _world.NotifyFocus(_hasFocus);
                break;
            case WindowEvent::Kind::Paused:
            case WindowEvent::Kind::Resumed:
                _paused = event.kind == WindowEvent::Kind::Paused;
                _world.NotifyPause(_paused);
                break;
            case WindowEvent::Kind::Resized:
                if (onResized) onResized(event.width, event.height);
                break;
            default:
                InputEvents.Raise(event);
                break;
        }
    }
}

void WindowDriver::Leave() {
    // A phone app never quits while it has the focus: it loses the focus and is paused first, and
    // that is when it saves. Closing the window goes the same way.
    if (_hasFocus) {
        _hasFocus = false;
        _world.NotifyFocus(false);
    }
    if (!_paused) {
        _paused = true;
        _world.NotifyPause(true);
    }
    _world.RequestQuit();
}

}  // namespace Engine
