#pragma once
// IWindowBackend: the window the game draws into. Two implementations: the
// SDL2 window (engine/render/sdl) and HeadlessWindowBackend for tests and
// runs without a display. WindowDriver hooks one into the frame loop.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// The green of the card table, the colour every frame is cleared to.
inline constexpr Color32 TableColor{0x1e, 0x6b, 0x3a, 0xff};

struct WindowSettings {
    std::string title = "Harrowdeck";
    int width = 540;
    int height = 1170;
};

struct WindowEvent {
    enum class Kind { CloseRequested, FocusGained, FocusLost, Paused, Resumed, Resized };
    Kind kind;
    int width = 0;  // Resized only
    int height = 0;
};

class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;
    // Opens the window; false with `error` set when it cannot be opened.
    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    // Events that arrived since the last call, oldest first.
    virtual std::vector<WindowEvent> PollEvents() = 0;
    // Shows the frame: for now the window is cleared to `clear`.
    virtual void Present(Color32 clear) = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
};

}  // namespace Engine
