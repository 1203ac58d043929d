#pragma once
// What one camera contributes to a frame: its sprite masks and the items of
// every active, enabled Renderer2D in scene order.

namespace Engine {

class Camera;
class DrawList;

// Submits what `camera` sees into `list` with sort stage `stage`.
void SubmitCamera(const Camera& camera, DrawList& list, int stage);

}  // namespace Engine
