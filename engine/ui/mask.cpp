/*
 * Two kinds of mask answer two questions: whether a pointer position passes, and what cuts a given
 * object. Rect masks are collected up the hierarchy and reduced to one rectangle, while for shape
 * masks just the nearest one is looked up. Collecting and intersecting are separate steps, so a
 * list of masks can be evaluated again after the rects have moved.
 */
#include "engine/ui/mask.h"

#include <algorithm>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace Engine::UI {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Canvas& canvas) const {
    // A disabled mask, or one without a rect, lets the ray through.
    if (!IsActiveAndEnabled()) return true;
    auto* rt = ComponentCast<const RectTransform>(&GetTransform());
    return !rt || canvas.RectangleContainsScreenPoint(*rt, screenPoint);
}

Rect RectMask2D::WorldBounds() const {
    auto* rt = ComponentCast<const RectTransform>(&GetTransform());
    if (!rt) return {};
    const auto c = rt->GetWorldCorners();
    // Starts from a real corner, as starting from zero would pull the origin into the box. A
    // rotated rect gets its enclosing upright box: a square of side 10 turned by 45 degrees gives
    // about 14.1.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectMask2D::ClipFor(const GameObject& object, Rect* clip) {
    return ClipOf(MasksOver(object), clip);
}

// Nearest mask first. The pointers are non-owning, so use the list only while those masks exist.
std::vector<const RectMask2D*> RectMask2D::MasksOver(const GameObject& object) {
    std::vector<const RectMask2D*> masks;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& m : t->GetGameObject().GetComponents<RectMask2D>())
            if (m->IsActiveAndEnabled()) masks.push_back(m.get());
    }
    return masks;
}

bool RectMask2D::ClipOf(std::span<const RectMask2D* const> masks, Rect* clip) {
    bool any = false;
    Rect r{};
    for (const RectMask2D* m : masks) {
        const Rect b = m->WorldBounds();
        if (!any) {
            r = b;
            any = true;
        } else {
            const float x0 = std::max(r.x, b.x), y0 = std::max(r.y, b.y);
            const float x1 = std::min(r.XMax(), b.XMax()), y1 = std::min(r.YMax(), b.YMax());
            // Masks that do not overlap give size zero, not a negative one: spans 0..10 and 20..30
            // give x 20, width 0. The result still counts as clipped.
            r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    // Without masks *clip stays untouched; a null clip asks just whether there is one.
    if (any && clip) *clip = r;
    return any;
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Canvas& canvas) const {
    if (!IsActiveAndEnabled()) return true;
    auto* rt = ComponentCast<const RectTransform>(&GetTransform());
    return !rt || canvas.RectangleContainsScreenPoint(*rt, screenPoint);
}

Mask* Mask::MaskFor(const GameObject& object) {
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        if (auto m = t->GetGameObject().GetComponent<Mask>(); m && m->IsActiveAndEnabled()) return m.get();
    }
    return nullptr;
}

void Mask::OnEnable() {
    // Alpha 0 hides the graphic without disabling it.
    if (auto g = GetComponent<Graphic>()) g->SetTint(showMaskGraphic ? g->Tint() : Color{1, 1, 1, 0});
}

void Mask::OnDisable() {
    if (auto g = GetComponent<Graphic>()) {
        Color t = g->Tint();
        // Takes back the alpha 0 from OnEnable and leaves the other channels as they are.
        t.a = 1;
        g->SetTint(t);
    }
}

}  // namespace Engine::UI
