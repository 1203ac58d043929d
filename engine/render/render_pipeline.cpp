#include "engine/render/render_pipeline.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

void SubmitCamera(const Camera& camera, DrawList& list, int stage) {
    CameraView view = CameraView::Of(camera, stage);
    // The list's size may differ from the camera's pixel size (a window
    // drawn at another resolution): scale to the list.
    if (list.ScreenWidth() > 0 && list.ScreenHeight() > 0) {
        const float kx = static_cast<float>(list.ScreenWidth()) / view.pixelWidth;
        const float ky = static_cast<float>(list.ScreenHeight()) / view.pixelHeight;
        view.unitsToPixelsX *= kx;
        view.unitsToPixelsY *= ky;
        view.pixelWidth = static_cast<float>(list.ScreenWidth());
        view.pixelHeight = static_cast<float>(list.ScreenHeight());
    }
    const auto masks = ActiveObjectsOfType<SpriteMask>();
    for (const auto& mask : *masks) {
        if (!mask->IsActiveAndEnabled() || !mask->GetSprite()) continue;
        if (view.spriteMask < 0) view.spriteMask = list.AddMask(-1, mask->AlphaCutoff());
        mask->AddShape(view, list, view.spriteMask);
    }
    const auto renderers = ActiveObjectsOfType<Renderer2D>();
    for (const auto& renderer : *renderers) {
        // Renderers inside a UI canvas draw with that canvas.
        if (renderer->IsActiveAndEnabled() && !renderer->DrawingCanvas()) renderer->Submit(view, list);
    }
}

}  // namespace Engine
