#include "engine/render/sdl/sdl_window_backend.h"

#include <SDL.h>

namespace Engine {

bool SdlWindowBackend::Open(const WindowSettings& settings, std::string& error) {
    if (_window) return true;
    if (settings.width <= 0 || settings.height <= 0) {
        error = "window size must be positive";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    _started = true;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_RESIZABLE);
    if (_window) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (_window && !_renderer) _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) {
        error = std::string("cannot open window: ") + SDL_GetError();
        Close();
        return false;
    }
    _width = settings.width;
    _height = settings.height;
    return true;
}

std::vector<WindowEvent> SdlWindowBackend::PollEvents() {
    std::vector<WindowEvent> events;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) {
            events.push_back({WindowEvent::Kind::CloseRequested});
        } else if (ev.type == SDL_APP_WILLENTERBACKGROUND) {
            events.push_back({WindowEvent::Kind::Paused});
        } else if (ev.type == SDL_APP_DIDENTERFOREGROUND) {
            events.push_back({WindowEvent::Kind::Resumed});
        } else if (ev.type == SDL_WINDOWEVENT) {
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    events.push_back({WindowEvent::Kind::FocusGained});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    events.push_back({WindowEvent::Kind::FocusLost});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    events.push_back({WindowEvent::Kind::Paused});
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    events.push_back({WindowEvent::Kind::Resumed});
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    _width = ev.window.data1;
                    _height = ev.window.data2;
                    events.push_back({WindowEvent::Kind::Resized, _width, _height});
                    break;
                default:
                    break;
            }
        }
    }
    return events;
}

void SdlWindowBackend::Present(Color32 clear) {
    if (!_renderer) return;
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
}

void SdlWindowBackend::Close() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _window = nullptr;
    if (_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _started = false;
}

}  // namespace Engine
