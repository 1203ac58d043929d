#pragma once
// SdlWindowBackend: the real window, on SDL2 and its 2D renderer (GPU-backed
// where the machine has one, software elsewhere; unless SDL_RENDER_DRIVER names
// a renderer, a machine without a GPU gets SDL's software renderer and not a GL
// driver rasterising on the CPU).
// Under SDL_VIDEODRIVER=dummy it opens no display and still runs every frame.
//
// The window keeps the asked size's aspect but fits the display's usable area
// (a phone profile is not 2340 pixels tall on a laptop); it can be resized,
// and its drawing size in pixels (larger than its size in points on a
// high-DPI display) is what Width() and Height() report and what resize
// events carry. On a GPU-backed renderer frames are drawn with
// SDL_RenderGeometry from the draw list (textures uploaded once and again when
// their pixels change, pictures decoded from PNG then freeing their pixels
// until something reads them; alpha masks are reduced to clipping by the mask's
// bounds). On SDL's software renderer, or when geometry fails, frames are
// rasterised by the engine's software rasteriser (exact masks, the same
// pixels as screenshots) and shown through one streaming texture; there a
// frame presented with its damage rasterises and uploads only the damaged
// rectangles (the GPU path draws every presented frame whole, as the back
// buffer holds nothing useful after a present). When the window is uncovered,
// restored or resized, NeedsRedraw asks for the next frame whole.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/desktop_link_opener.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/texture.h"
#include "engine/render/window_backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

class SdlWindowBackend final : public IWindowBackend {
public:
    SdlWindowBackend() = default;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;
    ~SdlWindowBackend() override { Close(); }

    // Starts SDL's video subsystem and opens a resizable, high-DPI-aware
    // window with a renderer (vsync when the driver offers it).
    bool Open(const WindowSettings& settings, std::string& error) override;
    std::vector<WindowEvent> PollEvents() override;
    void Present(const DrawList& frame, Color32 clear) override;
    void PresentDamaged(const DrawList& frame, Color32 clear, std::span<const PixelRect> damage) override;
    [[nodiscard]] bool NeedsRedraw() const override { return _needsRedraw; }
    // SDL_WaitEventTimeout: wakes at once on any event (input, expose, resize, quit).
    bool WaitEvents(int timeoutMs) override;
    // Any thread: pushes an event of the backend's own, which the next PollEvents drops.
    void Interrupt() override;
    [[nodiscard]] bool QuitPending() override;
    void Close() override;
    // Sets the window's size in points for `width`×`height` pixels, fitted to the display as
    // Open fits it; the size change arrives as a Resized event.
    void RequestSize(int width, int height) override;
    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Height() const override { return _height; }

    // Draws `frame` as Present does and reads the pixels back instead of
    // showing them (what the window itself would show). Null on failure.
    [[nodiscard]] std::shared_ptr<Texture> ReadFrame(const DrawList& frame, Color32 clear);
    // Whether frames go through SDL_RenderGeometry (GPU renderers) or the
    // engine's rasteriser (SDL's software renderer). Tests may switch.
    [[nodiscard]] bool DrawsGeometry() const { return _geometry; }
    void SetDrawsGeometry(bool geometry) { _geometry = geometry; }
    // Whether a picture decoded from PNG gives its pixels back once the
    // renderer holds its upload (Texture::ReleasePixels); on by default.
    [[nodiscard]] bool ReleasesUploadedPixels() const { return _releasesUploadedPixels; }
    void SetReleasesUploadedPixels(bool release) { _releasesUploadedPixels = release; }

    // The pixels the rasterising path keeps of what the window shows (null
    // before its first frame, or on the geometry path), for tests.
    [[nodiscard]] const Texture* RasterisedFrame() const { return _frame.get(); }

    // The window's size in points, for tests and logs.
    [[nodiscard]] int PointWidth() const { return _pointWidth; }
    [[nodiscard]] int PointHeight() const { return _pointHeight; }

private:
    bool DrawGeometry(const DrawList& frame);
    // `damage` null: the whole frame.
    void PresentRasterised(const DrawList& frame, Color32 clear, const std::span<const PixelRect>* damage);
    void Draw(const DrawList& frame, Color32 clear, const std::span<const PixelRect>* damage = nullptr);
    // Converts the rectangles drawn from _frame into the window's surface; false when it has none.
    bool CopyToSurface();
    // Shows what Draw drew: the drawn rectangles of the window's surface, or the renderer's frame.
    void Show();
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
    void UpdateSizes();
    void Translate(const SDL_Event& ev, std::vector<WindowEvent>& events);
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    std::shared_ptr<Texture> _frame;
    // The rectangles of _frame the last Draw rasterised, in window pixels.
    std::vector<PixelRect> _shownRects;
    // The last Draw wrote straight to the window's surface (SDL's software renderer).
    bool _onSurface = false;
    // _texture does not hold _frame: the next upload is whole.
    bool _textureStale = true;
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    std::map<const Texture*, Uploaded> _textures;
    bool _geometry = true;
    bool _releasesUploadedPixels = true;
    // Under the dummy and offscreen drivers: the window has the size asked for.
    bool _headless = false;
    bool _resizedByRequest = false;
    // What the window shows was lost, or _frame does not hold the last presented frame.
    bool _needsRedraw = true;
    SoftwareRasterizer _rasterizer;
    bool _started = false;
    // The event type Interrupt pushes (0: none registered).
    std::uint32_t _wakeEvent = 0;
    bool _installedUrlOpener = false;  // the desktop browser opener is ours to remove
    DesktopLinkOpener _links;
    int _width = 0;
    int _height = 0;
    int _pointWidth = 0;
    int _pointHeight = 0;
};

// The window size in points that shows a width×height screen inside a usable
// display area of areaWidth×areaHeight: the same aspect, at most 90% of the
// area's height and 95% of its width, never larger than asked.
struct FittedSize {
    int width;
    int height;
};
[[nodiscard]] FittedSize FitToDisplay(int width, int height, int areaWidth, int areaHeight);

// Whether `devices` (the system's /dev) shows a GPU an OpenGL driver can draw on:
// a DRM node under dri/, or NVIDIA's control device.
[[nodiscard]] bool GpuDevicesPresent(const std::filesystem::path& devices);

// Whether an OpenGL renderer string (GL_RENDERER) names a driver that rasterises
// on the CPU (Mesa's llvmpipe, softpipe and swrast).
[[nodiscard]] bool IsSoftwareGlRenderer(std::string_view glRenderer);

}  // namespace Engine
