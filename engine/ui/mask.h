#pragma once
// Masks. RectMask2D clips the graphics of its subtree (itself included) to
// its rect and stops ray casts outside it; clip rectangles are world-space
// bounds of the mask rects, and nested ones intersect. Mask cuts its
// subtree (not itself) to the shape of the graphic it sits on — the
// sprite's alpha — through the renderer's masks, nested masks within their
// parent's; it hides its own graphic unless showMaskGraphic is set, and
// stops ray casts outside its rect.

#include <span>
#include <vector>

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
    // The enabled masks on `object` and up the hierarchy, and the clip they
    // make now (as ClipFor).
    [[nodiscard]] static std::vector<const RectMask2D*> MasksOver(const GameObject& object);
    static bool ClipOf(std::span<const RectMask2D* const> masks, Rect* clip);
};

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas& canvas) const override;
    // The nearest enabled Mask strictly above `object` (its own mask does
    // not cut the mask graphic itself), or null.
    [[nodiscard]] static Mask* MaskFor(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
