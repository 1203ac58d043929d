/*
 * Draws nothing and only records: a full present becomes a damaged one with a single rectangle,
 * while requested sizes and injected events share one queue that polling empties.
 */
#include "engine/render/headless_window_backend.h"

#include "engine/render/draw_list.h"

namespace Engine {

bool HeadlessWindowBackend::Open(const WindowSettings& settings, std::string& error) {
    // A refused size leaves the earlier size and open state as they were.
    if (settings.width <= 0 || settings.height <= 0) {
        error = "window size must be positive";
        return false;
    }
    _width = settings.width;
    _height = settings.height;
    _open = true;
    return true;
}

std::vector<WindowEvent> HeadlessWindowBackend::PollEvents() {
    std::vector<WindowEvent> events(_events.begin(), _events.end());
    _events.clear();
    return events;
}

void HeadlessWindowBackend::Present(const DrawList& frame, Color32 clear) {
    const PixelRect whole{0, 0, frame.ScreenWidth(), frame.ScreenHeight()};
    PresentDamaged(frame, clear, std::span(&whole, 1));
}

void HeadlessWindowBackend::PresentDamaged(const DrawList& /*frame*/, Color32 clear,
                                           std::span<const PixelRect> damage) {
    // While closed, a pending Expose stays pending.
    if (!_open) return;
    _lastClear = clear;
    // Copied, since the span from Present points at its local rectangle.
    _lastDamage.assign(damage.begin(), damage.end());
    _needsRedraw = false;
    ++_presented;
}

void HeadlessWindowBackend::RequestSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    Inject({WindowEvent::Kind::Resized, width, height});
}

void HeadlessWindowBackend::Inject(WindowEvent event) {
    // The size changes before polling: after widths 800 then 640, Width() gives 640 with both
    // events still queued.
    if (event.kind == WindowEvent::Kind::Resized) {
        _width = event.width;
        _height = event.height;
    }
    _events.push_back(event);
}

}  // namespace Engine
