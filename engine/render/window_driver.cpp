#include "engine/render/window_driver.h"

#include "engine/core/world.h"

namespace Engine {

WindowDriver::WindowDriver(World& world, IWindowBackend& window) : _world(world), _window(window) {
    _inputToken = _world.OnInput.Add([this] { PumpEvents(); });
    _renderToken = _world.OnRender.Add([this] {
        const DrawList& frame = _frames.BuildFrame(_window.Width(), _window.Height());
        _window.Present(frame, _frames.ClearColor());
    });
}

WindowDriver::~WindowDriver() {
    _world.OnInput.Remove(_inputToken);
    _world.OnRender.Remove(_renderToken);
}

void WindowDriver::PumpEvents() {
    for (const WindowEvent& event : _window.PollEvents()) {
        switch (event.kind) {
            case WindowEvent::Kind::CloseRequested:
                InputEvents.Raise(event);
                if (!onCloseRequested || !onCloseRequested()) _world.RequestQuit();
                break;
            case WindowEvent::Kind::FocusGained:
            case WindowEvent::Kind::FocusLost:
                _world.NotifyFocus(event.kind == WindowEvent::Kind::FocusGained);
                break;
            case WindowEvent::Kind::Paused:
            case WindowEvent::Kind::Resumed:
                _world.NotifyPause(event.kind == WindowEvent::Kind::Paused);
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

}  // namespace Engine
