/*
 * Converts points between world, viewport and screen space and draws a camera's view into its
 * target texture. World and screen conversions are chained through the viewport, so both
 * directions share one position, extent and pixel size. Render collects the scene into a draw list
 * at once and leaves the rasterising to a drawing deferred on the texture.
 */
#include "engine/render/camera.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/software_rasterizer.h"

namespace Engine {

void Camera::SetOrthographicSize(float size) {
    // The negated test also refuses NaN, which size <= 0 would let through.
    if (!(size > 0)) throw std::invalid_argument("orthographic size must be positive");
    _size = size;
}

int Camera::PixelWidth() const {
    // The screen counts as at least one pixel wide, so that ScreenToViewportPoint never divides by
    // zero.
    return _target ? _target->Width() : std::max(1, Screen::Width());
}
int Camera::PixelHeight() const {
    return _target ? _target->Height() : std::max(1, Screen::Height());
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Rect Camera::WorldBounds() const {
    const Vector3 c = GetTransform().Position();
    return {c.x - HalfWidth(), c.y - HalfHeight(), 2 * HalfWidth(), 2 * HalfHeight()};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = GetTransform().Position();
    // With size 5, a 100×100 target and the camera at x = 0, world x = 3 gives 3 / 10 + 0.5 = 0.8,
    // which is pixel 80.
    return {(world.x - c.x) / (2 * HalfWidth()) + 0.5f, (world.y - c.y) / (2 * HalfHeight()) + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = GetTransform().Position();
    return {c.x + (v.x - 0.5f) * 2 * HalfWidth(), c.y + (v.y - 0.5f) * 2 * HalfHeight(), c.z + v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(PixelWidth()), s.y / static_cast<float>(PixelHeight()), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    if (!_target) throw std::logic_error("Camera::Render needs a target texture");
    auto list = std::make_shared<DrawList>();
    list->Clear(_target->Width(), _target->Height());
    SubmitCamera(*this, *list, 0);
    list->Sort();
    const Color32 clear = _background.ToColor32();
    FrameSignature drawn = FrameSignature::Of(*list, clear);
    // Revisions are unique: the same one means the same texture, untouched since.
    if (_drawnRevision == _target->Revision() && drawn.SameAs(_drawn)) return;
    // The closure shares ownership of the list because it can run after this call has returned.
    _target->DeferDrawing([list, clear](Texture& target) { SoftwareRasterizer().Render(*list, target, clear); });
    _drawn = std::move(drawn);
    // Read after DeferDrawing, which already changes the revision; an earlier value would not
    // match at the next call.
    _drawnRevision = _target->Revision();
}

std::shared_ptr<Camera> Camera::Main() {
    std::shared_ptr<Camera> first;
    const auto cameras = ActiveObjectsOfType<Camera>();
    for (const auto& camera : *cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->_main) return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace Engine
