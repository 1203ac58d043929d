#pragma once
// HeadlessWindowBackend: a window that exists only in memory. It counts the
// frames presented, keeps the damage of the last one and hands out events that
// tests inject; the frames themselves are read from the FrameRenderer, which
// rasterises only when asked.

#include <deque>
#include <vector>

#include "engine/render/window_backend.h"

namespace Engine {

class HeadlessWindowBackend final : public IWindowBackend {
public:
    bool Open(const WindowSettings& settings, std::string& error) override;
    std::vector<WindowEvent> PollEvents() override;
    void Present(const DrawList& frame, Color32 clear) override;
    void PresentDamaged(const DrawList& frame, Color32 clear, std::span<const PixelRect> damage) override;
    [[nodiscard]] bool NeedsRedraw() const override { return _needsRedraw; }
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
    // The rectangles the last present drew (the whole screen for a full one).
    [[nodiscard]] const std::vector<PixelRect>& LastDamage() const { return _lastDamage; }
    // As if the window were uncovered: the next frame is presented whole.
    void Expose() { _needsRedraw = true; }

private:
    bool _open = false;
    int _width = 0;
    int _height = 0;
    long _presented = 0;
    Color32 _lastClear{};
    std::vector<PixelRect> _lastDamage;
    bool _needsRedraw = false;
    std::deque<WindowEvent> _events;
};

}  // namespace Engine
