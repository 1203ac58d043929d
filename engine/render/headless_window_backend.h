#pragma once
// HeadlessWindowBackend: a window that exists only in memory. It counts the
// frames presented and hands out events that tests inject; the frames
// themselves are read from the FrameRenderer.

#include <deque>

#include "engine/render/window_backend.h"

namespace Engine {

class HeadlessWindowBackend final : public IWindowBackend {
public:
    bool Open(const WindowSettings& settings, std::string& error) override;
    std::vector<WindowEvent> PollEvents() override;
    void Present(const DrawList& frame, Color32 clear) override;
    void Close() override { _open = false; }
    // Takes the size at once and queues its Resized event.
    void RequestSize(int width, int height) override;
    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Height() const override { return _height; }

    // Queues an event for the next PollEvents (Resized also changes the size).
    void Inject(WindowEvent event);
    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] long FramesPresented() const { return _presented; }
    [[nodiscard]] Color32 LastClear() const { return _lastClear; }

private:
    bool _open = false;
    int _width = 0;
    int _height = 0;
    long _presented = 0;
    Color32 _lastClear{};
    std::deque<WindowEvent> _events;
};

}  // namespace Engine
