#pragma once
// Masks. RectMask2D clips the graphics of its subtree (itself included) to
// its rect and stops ray casts outside it. Mask does the same for a sprite
// mask, clipping to the rect of the graphic it sits on (the renderer has no
// stencil; sprite shapes are not cut out), and hides that graphic unless
// showMaskGraphic is set. Clip rectangles are world-space bounds of the
// mask rects; nested masks intersect.

#include "engine/core/behaviour.h"
#include "engine/ui/graphic.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas& canvas) const override;
    // World-space bounds of this mask's rect.
    [[nodiscard]] Rect WorldBounds() const;
    // The clip of `object`'s graphics from every enabled mask on it and up
    // the hierarchy; false when nothing clips it.
    static bool ClipFor(const GameObject& object, Rect* clip);
};

class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
