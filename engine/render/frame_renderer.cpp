/*
 * Collects the items of active cameras and extra sources into one sorted list, and rasterises that
 * list on request. BuildFrame sets the list, clear colour and signature together. Capture keeps an
 * image between calls along with a signature of what it shows, redraws only the damage between
 * that and the current list, and hands out a copy.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/software_rasterizer.h"

namespace Engine {

namespace {
FrameRenderer* g_current = nullptr;
}

FrameRenderer::FrameRenderer() : _previous(g_current) {
    g_current = this;
}
FrameRenderer::~FrameRenderer() {
    if (g_current == this) g_current = _previous;
}

FrameRenderer* FrameRenderer::Current() {
    return g_current;
}

const DrawList& FrameRenderer::BuildFrame(int width, int height) {
    _list.Clear(width, height);
    std::vector<std::shared_ptr<Camera>> cameras;
    if (World::Current()) {
        const auto all = ActiveObjectsOfType<Camera>();
        for (const auto& camera : *all)
            if (camera->IsActiveAndEnabled() && !camera->TargetTexture()) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a->Depth() < b->Depth(); });
    _clear = cameras.empty() ? TableColor : cameras.front()->BackgroundColor().ToColor32();
    // The cap keeps camera items below the overlay stage, however large the depth.
    for (const auto& camera : cameras) SubmitCamera(*camera, _list, std::min(camera->Depth(), DrawStage::Overlay - 1));
    Sources.Raise(_list);
    _list.Sort();
    // Comes after Sort because signatures are compared by position in the draw order.
    FrameSignature::Compute(_list, _clear, _signature);
    _built = true;
    return _list;
}

std::shared_ptr<Texture> FrameRenderer::Capture() const {
    return Capture(_list.ScreenWidth(), _list.ScreenHeight());
}

std::shared_ptr<Texture> FrameRenderer::Capture(int width, int height) const {
    if (!_built || width <= 0 || height <= 0) return nullptr;
    if (!_captured || _captured->Width() != width || _captured->Height() != height) {
        _captured = Texture::Create(width, height, "screenshot");
        // A reset signature is not valid, so FrameDamage returns the whole screen and the new
        // image is drawn in full.
        _capturedSignature.Reset();
    }
    _capturedPixels = 0;
    // Taken afresh: a texture the frame shows may have changed since it was built.
    FrameSignature now = FrameSignature::Of(_list, _clear);
    SoftwareRasterizer raster;
    for (const PixelRect& rect : FrameDamage(_capturedSignature, now)) {
        const PixelRect region = ScaleRect(rect, _list.ScreenWidth(), _list.ScreenHeight(), width, height);
        raster.Render(_list, *_captured, _clear, region);
        // Pixels where regions overlap are drawn, and counted, more than once.
        _capturedPixels += static_cast<long>(region.width) * region.height;
    }
    // Stored once the regions are drawn, so it describes what the kept image now shows.
    _capturedSignature = std::move(now);
    // A texture of the caller's own: later captures do not change it.
    auto target = Texture::Create(width, height, "screenshot");
    const auto pixels = _captured->Pixels();
    std::copy(pixels.begin(), pixels.end(), target->MutablePixels().begin());
    target->MarkChanged();
    return target;
}

}  // namespace Engine
