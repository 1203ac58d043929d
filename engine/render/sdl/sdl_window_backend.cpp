#include "engine/render/sdl/sdl_window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_diff.h"

namespace Engine {

FittedSize FitToDisplay(int width, int height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {width, height};
    const double scale = std::min({1.0, 0.90 * areaHeight / height, 0.95 * areaWidth / width});
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

bool GpuDevicesPresent(const std::filesystem::path& devices) {
    std::error_code error;
    // Mesa's GPU drivers open a DRM node; NVIDIA's own driver its control device.
    if (std::filesystem::exists(devices / "nvidiactl", error)) return true;
    for (std::filesystem::directory_iterator it(devices / "dri", error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("renderD") || it->path().filename().string().starts_with("card"))
            return true;
    return false;
}

bool IsSoftwareGlRenderer(std::string_view glRenderer) {
    std::string name(glRenderer);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

namespace {

// Whether `renderer` draws through an OpenGL driver that rasterises on the CPU.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    return name && IsSoftwareGlRenderer(reinterpret_cast<const char*>(name));
}

}  // namespace

bool SdlWindowBackend::Open(const WindowSettings& settings, std::string& error) {
    if (_window) return true;
    if (settings.width <= 0 || settings.height <= 0) {
        error = "window size must be positive";
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    _started = true;
    if (_wakeEvent == 0) {
        const Uint32 registered = SDL_RegisterEvents(1);
        if (registered != static_cast<Uint32>(-1)) _wakeEvent = registered;
    }
    // Without a display (dummy or offscreen drivers) the screen keeps the
    // asked size; on a desktop the window fits the display.
    FittedSize size{settings.width, settings.height};
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    _headless = headless;
    SDL_Rect usable;
    if (!headless && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = FitToDisplay(settings.width, settings.height, usable.w, usable.h);
    }
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a GPU the OpenGL driver would be a second software rasteriser behind the engine's,
    // drawing every changed frame whole and keeping a copy of every texture; its libraries alone
    // take some 50 MB that stay mapped once loaded. So there SDL's software renderer shows the
    // engine's frames, onto the window's own surface and not through a GL texture, unless
    // SDL_RENDER_DRIVER names the renderer to use.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chooses = !named || !*named;
    // Mesa reads the variable as a yes or no.
    const char* softwareGlSet = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    const std::string_view softwareGl = softwareGlSet ? softwareGlSet : "";
    if (_window && chooses && !headless &&
        (softwareGl == "1" || softwareGl == "true" || softwareGl == "y" || softwareGl == "yes" ||
         !GpuDevicesPresent("/dev"))) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_window && !_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_window && !_renderer) _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) {
        error = std::string("cannot open window: ") + SDL_GetError();
        Close();
        return false;
    }
    // GPU renderers draw the list as geometry; SDL's software renderer maps
    // textures too loosely for that, so there the engine's rasteriser draws.
    SDL_RendererInfo info;
    _geometry = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                std::strcmp(info.name, "software") != 0;
    // A GPU whose GL driver is missing still leaves GL drawing on the CPU: there the engine's
    // rasteriser draws only what changed and GL shows one texture, with no copy of every other.
    if (_geometry && chooses && DrawsThroughSoftwareGl(_renderer)) _geometry = false;
    UpdateSizes();
    if (headless) {
        _width = settings.width;
        _height = settings.height;
    } else {
        // Links open in the desktop's browser while the window is open; a
        // link no browser answered is told from PollEvents.
        Application::SetUrlOpener([this](const std::string& url, Application::UrlNotOpened notOpened) {
            _links.Open(url, std::move(notOpened));
        });
        _installedUrlOpener = true;
    }
    return true;
}

void SdlWindowBackend::RequestSize(int width, int height) {
    if (!_window || width <= 0 || height <= 0) return;
    // Pixels to points (a high-DPI display draws more pixels than the window has points).
    const double k = _width > 0 ? static_cast<double>(_pointWidth) / _width : 1.0;
    FittedSize size{std::max(1, static_cast<int>(std::lround(width * k))),
                    std::max(1, static_cast<int>(std::lround(height * k)))};
    SDL_Rect usable;
    if (!_headless && SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &usable) == 0)
        size = FitToDisplay(size.width, size.height, usable.w, usable.h);
    SDL_SetWindowSize(_window, size.width, size.height);
    // A turned window stays on the display.
    if (!_headless) SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (_headless) {
        // No display sends the size back: the asked size is the drawing size.
        _width = width;
        _height = height;
        _resizedByRequest = true;
    }
}

void SdlWindowBackend::UpdateSizes() {
    SDL_GetWindowSize(_window, &_pointWidth, &_pointHeight);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = _pointWidth;
        h = _pointHeight;
    }
    _width = w;
    _height = h;
}

void SdlWindowBackend::Translate(const SDL_Event& ev, std::vector<WindowEvent>& events) {
    // Window points to screen pixels, y up.
    auto toScreen = [this](int x, int y, WindowEvent& e) {
        const float kx = _pointWidth > 0 ? static_cast<float>(_width) / _pointWidth : 1.0f;
        const float ky = _pointHeight > 0 ? static_cast<float>(_height) / _pointHeight : 1.0f;
        e.x = (static_cast<float>(x) + 0.5f) * kx;
        e.y = static_cast<float>(_height) - (static_cast<float>(y) + 0.5f) * ky;
    };
    auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0; };
    WindowEvent e{WindowEvent::Kind::PointerMove};
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
            e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
            e.button = button(ev.button.button);
            toScreen(ev.button.x, ev.button.y, e);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            toScreen(ev.motion.x, ev.motion.y, e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            e.kind = ev.type == SDL_FINGERDOWN ? WindowEvent::Kind::PointerDown
                     : ev.type == SDL_FINGERUP ? WindowEvent::Kind::PointerUp
                                               : WindowEvent::Kind::PointerMove;
            e.pointerId = static_cast<int>(ev.tfinger.fingerId & 0x7fffffff);
            e.x = ev.tfinger.x * static_cast<float>(_width);
            e.y = (1.0f - ev.tfinger.y) * static_cast<float>(_height);
            break;
        case SDL_MOUSEWHEEL:
            e.kind = WindowEvent::Kind::Wheel;
            e.x = static_cast<float>(ev.wheel.x);
            e.y = static_cast<float>(ev.wheel.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.kind = ev.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
            e.text = SDL_GetKeyName(ev.key.keysym.sym);
            if (ev.key.keysym.sym == SDLK_AC_BACK) e.text = "Escape";
            break;
        case SDL_TEXTINPUT:
            e.kind = WindowEvent::Kind::TextInput;
            e.text = ev.text.text;
            break;
        default:
            return;
    }
    events.push_back(std::move(e));
}

std::vector<WindowEvent> SdlWindowBackend::PollEvents() {
    std::vector<WindowEvent> events;
    _links.Poll();
    if (_resizedByRequest) {
        _resizedByRequest = false;
        events.push_back({WindowEvent::Kind::Resized, _width, _height});
    }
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
                    _needsRedraw = true;
                    events.push_back({WindowEvent::Kind::Resumed});
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    _needsRedraw = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    _needsRedraw = true;
                    const int oldW = _width, oldH = _height;
                    UpdateSizes();
                    if (_width != oldW || _height != oldH)
                        events.push_back({WindowEvent::Kind::Resized, _width, _height});
                    break;
                }
                default:
                    break;
            }
        } else {
            Translate(ev, events);
        }
    }
    return events;
}

SDL_Texture* SdlWindowBackend::TextureFor(const std::shared_ptr<const Texture>& texture) {
    Uploaded& up = _textures[texture.get()];
    const bool same = up.source.lock() == texture;
    if (!same || !up.texture || up.width != texture->Width() || up.height != texture->Height()) {
        if (up.texture) SDL_DestroyTexture(up.texture);
        up.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                       texture->Height());
        if (!up.texture) return nullptr;
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        up.source = texture;
        up.width = texture->Width();
        up.height = texture->Height();
        up.revision = 0;
    }
    if (up.revision != texture->Revision()) {
        SDL_UpdateTexture(up.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
        up.revision = texture->Revision();
        // The renderer has its copy now; a decoded picture comes back from its PNG bytes if the
        // rasteriser or a capture reads it.
        if (_releasesUploadedPixels) texture->ReleasePixels();
    }
    SDL_SetTextureScaleMode(up.texture,
                            texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return up.texture;
}

bool SdlWindowBackend::DrawGeometry(const DrawList& frame) {
    const float sx = frame.ScreenWidth() > 0 ? static_cast<float>(_width) / frame.ScreenWidth() : 1.0f;
    const float sy = frame.ScreenHeight() > 0 ? static_cast<float>(_height) / frame.ScreenHeight() : 1.0f;
    const float h = static_cast<float>(frame.ScreenHeight());
    auto toPixels = [&](const Rect& r) {
        SDL_Rect out;
        out.x = static_cast<int>(std::floor(r.x * sx));
        out.y = static_cast<int>(std::floor((h - r.YMax()) * sy));
        out.w = static_cast<int>(std::ceil(r.XMax() * sx)) - out.x;
        out.h = static_cast<int>(std::ceil((h - r.y) * sy)) - out.y;
        return out;
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const DrawItem& item : frame.Items()) {
        std::optional<Rect> clip = item.clip;
        if (item.mask >= 0 && item.mask < static_cast<int>(frame.Masks().size())) {
            const Rect m = frame.Masks()[static_cast<std::size_t>(item.mask)].bounds;
            if (clip) {
                const float x0 = std::max(clip->x, m.x), y0 = std::max(clip->y, m.y);
                const float x1 = std::min(clip->XMax(), m.XMax()), y1 = std::min(clip->YMax(), m.YMax());
                clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            } else {
                clip = m;
            }
        }
        if (clip) {
            const SDL_Rect r = toPixels(*clip);
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(_renderer, &r);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        SDL_Texture* texture = item.texture ? TextureFor(item.texture) : nullptr;
        vertices.clear();
        for (const DrawVertex& v : frame.VerticesOf(item)) {
            vertices.push_back({{v.position.x * sx, (h - v.position.y) * sy},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {v.uv.x, v.uv.y}});
        }
        indices.assign(frame.IndicesOf(item).begin(), frame.IndicesOf(item).end());
        if (SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size())) != 0)
            return false;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    return true;
}

namespace {

// SDL's software renderer draws into the window's own surface, which keeps its pixels from one
// present to the next: a frame drawn only where it changed is copied there only where it changed,
// over what the last present left (not cleared and copied whole). Other renderers' back buffers
// hold nothing certain after a present.
bool KeepsPixelsBetweenPresents(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software") != 0) return false;
    int w = 0, h = 0;
    return SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w == width && h == height;
}

}  // namespace

void SdlWindowBackend::PresentRasterised(const DrawList& frame, Color32 clear,
                                         const std::span<const PixelRect>* damage) {
    if (!_frame || _frame->Width() != _width || _frame->Height() != _height) {
        _frame = Texture::Create(_width, _height, "window");
        if (_texture) SDL_DestroyTexture(_texture);
        _texture = nullptr;
        damage = nullptr;
    }
    // Only the damaged rectangles are drawn; the rest of _frame still holds the frame presented last.
    _shownRects.clear();
    if (!damage) {
        _rasterizer.Render(frame, *_frame, clear);
        _shownRects.push_back({0, 0, _width, _height});
    } else {
        for (const PixelRect& rect : *damage) {
            const PixelRect r = ScaleRect(rect, frame.ScreenWidth(), frame.ScreenHeight(), _width, _height);
            if (r.Empty()) continue;
            _rasterizer.Render(frame, *_frame, clear, r);
            _shownRects.push_back(r);
        }
    }
    if (_onSurface && CopyToSurface()) return;
    _onSurface = false;
    // Through a streaming texture: uploaded where drawn, whole after frames that bypassed it.
    if (!_texture) {
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, _width, _height);
        _textureStale = true;
    }
    if (!_texture) return;
    if (_textureStale) {
        SDL_UpdateTexture(_texture, nullptr, _frame->Pixels().data(), _width * 4);
        _textureStale = false;
    } else {
        for (const PixelRect& r : _shownRects) {
            const SDL_Rect area{r.x, r.y, r.width, r.height};
            const std::size_t offset = (static_cast<std::size_t>(r.y) * _width + r.x) * 4;
            SDL_UpdateTexture(_texture, &area, _frame->Pixels().data() + offset, _width * 4);
        }
    }
    if (damage && KeepsPixelsBetweenPresents(_renderer, _width, _height)) {
        for (const PixelRect& r : _shownRects) {
            const SDL_Rect area{r.x, r.y, r.width, r.height};
            SDL_RenderCopy(_renderer, _texture, &area, &area);
        }
        return;
    }
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
}

bool SdlWindowBackend::CopyToSurface() {
    SDL_Surface* target = SDL_GetWindowSurface(_window);
    // The rasterised pixels are only read through this surface.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_frame->Pixels().data()), _width,
                                                             _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!target || !source) {
        if (source) SDL_FreeSurface(source);
        return false;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    for (const PixelRect& r : _shownRects) {
        SDL_Rect from{r.x, r.y, r.width, r.height}, to = from;
        SDL_BlitSurface(source, &from, target, &to);
    }
    SDL_FreeSurface(source);
    _textureStale = true;
    return true;
}

void SdlWindowBackend::Show() {
    if (!_onSurface) {
        SDL_RenderPresent(_renderer);
        return;
    }
    std::vector<SDL_Rect> areas;
    areas.reserve(_shownRects.size());
    for (const PixelRect& r : _shownRects) areas.push_back({r.x, r.y, r.width, r.height});
    if (!areas.empty()) SDL_UpdateWindowSurfaceRects(_window, areas.data(), static_cast<int>(areas.size()));
}

void SdlWindowBackend::Draw(const DrawList& frame, Color32 clear, const std::span<const PixelRect>* damage) {
    // Forget the GPU copies of textures that no longer exist before uploading new ones (a scene
    // that replaced another draws its first frame without the other's copies beside its own).
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    // A damaged frame on the window's own surface is copied over the last one only where it changed.
    const bool overTheLast = !_geometry && damage && !_needsRedraw && _frame && _frame->Width() == _width &&
                             _frame->Height() == _height && KeepsPixelsBetweenPresents(_renderer, _width, _height);
    // An opaque frame on SDL's software renderer goes straight to the window's surface, converted
    // once, and only the rectangles drawn are pushed to the display (no texture upload and blit,
    // no whole-window push).
    _onSurface = !_geometry && clear.a == 255 && KeepsPixelsBetweenPresents(_renderer, _width, _height) &&
                 SDL_GetWindowSurface(_window) != nullptr;
    if (_onSurface) {
        SDL_RenderFlush(_renderer);
    } else if (!overTheLast) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (_geometry && !DrawGeometry(frame)) {
        _geometry = false;  // this renderer cannot: rasterise from now on
        SDL_RenderClear(_renderer);
    }
    if (!_geometry) PresentRasterised(frame, clear, _needsRedraw ? nullptr : damage);
    _needsRedraw = false;
}

void SdlWindowBackend::Present(const DrawList& frame, Color32 clear) {
    if (!_renderer || _width <= 0 || _height <= 0) return;
    Draw(frame, clear);
    Show();
}

void SdlWindowBackend::PresentDamaged(const DrawList& frame, Color32 clear, std::span<const PixelRect> damage) {
    if (!_renderer || _width <= 0 || _height <= 0) return;
    Draw(frame, clear, &damage);
    Show();
}

bool SdlWindowBackend::WaitEvents(int timeoutMs) {
    if (!_window || _resizedByRequest) return true;
    const bool arrived = SDL_WaitEventTimeout(nullptr, std::max(0, timeoutMs)) == 1;
    // The wait pumps with a marker that ends a poll cycle at the queue's end; what arrives while
    // it waits lands behind the marker, so the next PollEvents would stop at the marker and leave
    // the event to the frame after. Dropping the marker lets that poll read the event.
    SDL_FlushEvent(SDL_POLLSENTINEL);
    return arrived;
}

bool SdlWindowBackend::QuitPending() {
    if (!_window) return false;
    // A signal's quit (SIGTERM) becomes an event only when the events are pumped.
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void SdlWindowBackend::Interrupt() {
    if (!_window || _wakeEvent == 0) return;
    SDL_Event wake{};
    wake.type = _wakeEvent;
    SDL_PushEvent(&wake);
}

std::shared_ptr<Texture> SdlWindowBackend::ReadFrame(const DrawList& frame, Color32 clear) {
    if (!_renderer || _width <= 0 || _height <= 0) return nullptr;
    Draw(frame, clear);
    // What the window got is not what it shows: the next present draws whole.
    _needsRedraw = true;
    auto out = Texture::Create(_width, _height, "window");
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->MutablePixels().data(), _width * 4) != 0)
        return nullptr;
    out->MarkChanged();
    return out;
}

void SdlWindowBackend::Close() {
    if (_installedUrlOpener) Application::SetUrlOpener({});
    _installedUrlOpener = false;
    for (auto& [key, up] : _textures)
        if (up.texture) SDL_DestroyTexture(up.texture);
    _textures.clear();
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _texture = nullptr;
    _renderer = nullptr;
    _window = nullptr;
    _frame.reset();
    if (_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _started = false;
}

}  // namespace Engine
