#pragma once
// SdlWindowBackend: the real window, on SDL2 with its 2D renderer. Under
// SDL_VIDEODRIVER=dummy it opens no display and still runs every frame.

#include <string>

#include "engine/render/window_backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class SdlWindowBackend final : public IWindowBackend {
public:
    SdlWindowBackend() = default;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;
    ~SdlWindowBackend() override { Close(); }

    // Starts SDL's video subsystem and opens a resizable window with a
    // renderer (vsync when the driver offers it).
    bool Open(const WindowSettings& settings, std::string& error) override;
    std::vector<WindowEvent> PollEvents() override;
    void Present(Color32 clear) override;
    void Close() override;
    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Height() const override { return _height; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _started = false;
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
