#pragma once
// Camera: an orthographic 2D camera looking along +z from its object's
// position. It shows `OrthographicSize()` world units from the centre to the
// top edge, and size × aspect to the side edges, the aspect being that of its
// pixel size: the target texture's when it has one, else the screen's.
//
// Point conversions follow the usual conventions: screen points are pixels
// from the bottom-left (z = world distance in front of the camera), viewport
// points are 0..1 from the bottom-left.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/draw_list_diff.h"
#include "engine/render/texture.h"

namespace Engine {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    [[nodiscard]] float OrthographicSize() const { return _size; }
    // Throws std::invalid_argument for a size that is not positive.
    void SetOrthographicSize(float size);
    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    // Cameras draw in increasing depth; the lowest clears the frame.
    [[nodiscard]] int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    // A camera with a target texture draws only when Render() is called.
    [[nodiscard]] const std::shared_ptr<Texture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _target = std::move(target); }
    // Marks this camera as the main one (Main() prefers it).
    void SetMain(bool main) { _main = main; }
    [[nodiscard]] bool IsMain() const { return _main; }

    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;
    // Half the visible world height and width.
    [[nodiscard]] float HalfHeight() const { return _size; }
    [[nodiscard]] float HalfWidth() const { return _size * Aspect(); }
    // The visible world rectangle.
    [[nodiscard]] Rect WorldBounds() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // World units per screen pixel.
    [[nodiscard]] float UnitsPerPixel() const { return 2 * _size / static_cast<float>(PixelHeight()); }

    // Draws the scene as this camera sees it now into its target texture. The
    // scene is taken now; its pixels are drawn when the target's pixels are
    // next read (a frame that shows it, a screenshot), and not at all when
    // the target already holds this very picture. Throws std::logic_error
    // when it has no target texture.
    void Render();

    // The main camera: the first active, enabled camera marked main, else the
    // first active, enabled camera; null when there is none.
    [[nodiscard]] static std::shared_ptr<Camera> Main();

private:
    float _size = 5;
    Color _background{0x1e / 255.0f, 0x6b / 255.0f, 0x3a / 255.0f, 1};
    int _depth = 0;
    std::shared_ptr<Texture> _target;
    bool _main = false;
    // What Render last drew into the target, and the target's revision then.
    FrameSignature _drawn;
    std::uint64_t _drawnRevision = 0;
};

}  // namespace Engine
