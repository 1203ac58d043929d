#include "engine/render/render_pipeline.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/structure_revision.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

namespace {

// The places in `renderers` (the active objects' renderers) of the enabled ones. Enabling,
// activating, adding and destroying all change the tree's revision, so the places are kept for
// the list of one revision: a frame reads them without visiting every renderer's object.
const std::vector<std::size_t>& EnabledOf(const std::vector<std::shared_ptr<Renderer2D>>& renderers) {
    static struct {
        const World* world = nullptr;
        std::uint64_t revision = 0;
        const void* list = nullptr;
        std::vector<std::size_t> places;
    } kept;
    const World* world = World::Current();
    if (kept.world != world || kept.revision != StructureRevision() || kept.list != &renderers) {
        kept.world = world;
        kept.revision = StructureRevision();
        kept.list = &renderers;
        kept.places.clear();
        for (std::size_t i = 0; i < renderers.size(); ++i)
            if (renderers[i]->IsActiveAndEnabled()) kept.places.push_back(i);
    }
    return kept.places;
}

}  // namespace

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
    for (const std::size_t i : EnabledOf(*renderers)) {
        // Renderers inside a UI canvas draw with that canvas.
        const auto& renderer = (*renderers)[i];
        if (!renderer->DrawingCanvas()) renderer->Submit(view, list);
    }
}

}  // namespace Engine
