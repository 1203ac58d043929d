#pragma once
// Hands the UI's draw items to the renderer's frame: every enabled canvas's
// graphics, in draw order, as DrawList items (overlay canvases on the
// overlay stage, camera and world canvases on stage 0 at their canvas's
// sorting layer and order), positions in screen pixels, with the masks'
// clip rectangles.

#include "engine/core/callback_list.h"
#include "engine/render/draw_list.h"

namespace Engine {
class FrameRenderer;
}

namespace Engine::UI {

void SubmitCanvases(DrawList& list);

// Adds SubmitCanvases to `renderer`'s sources; the token removes it.
CallbackList<DrawList&>::Token AttachCanvases(FrameRenderer& renderer);

}  // namespace Engine::UI
