/*
 * Keeps a graphic's mesh, colour, tint and draw depth, and decides whether a point hits it.
 * SetColor only marks the mesh dirty; the next Mesh() call refills it and runs the modifiers, so
 * several changes cost one rebuild. A fade changes only _tint and leaves the mesh alone. Raycast
 * depends on _depth, which SetDepth must bring to 0 or more first.
 */
#include "engine/ui/graphic.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"

namespace Engine::UI {

// Tint, running fade, mesh and depth are not copied: the copy starts with a white tint, a dirty
// mesh and depth -1.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), IRectDimensionsListener(other), raycastTarget(other.raycastTarget), _color(other._color) {}

void Graphic::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

RectTransform& Graphic::Rect() const {
    auto* rt = ComponentCast<RectTransform>(&GetTransform());
    if (!rt) throw std::logic_error("a UI graphic needs a RectTransform: " + Name());
    return *rt;
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>().get();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Stops the earlier fade first; otherwise both would write _tint.
    _fade.Kill();
    if (!useAlpha) target.a = _tint.a;
    if (duration <= 0) {
        _tint = target;
        return;
    }
    // The tween holds a handle, not `this`, and looks the graphic up at each step, so a step that
    // finds none does nothing.
    Handle<Graphic> self(*this);
    const Color from = _tint;
    _fade = Anim::Float(0, 1, duration,
                        [self, from, target](float t) {
                            if (auto g = self.Get()) g->_tint = Anim::Lerp(from, target, t);
                        })
                .SetEase(Anim::Ease::Linear)
                .SetLink(*this)
                .SetUpdate(ignoreTimeScale ? Anim::UpdateTime::Unscaled : Anim::UpdateTime::Scaled);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = _tint;
    target.a = alpha;
    // Passes useAlpha as true, or the new alpha would be overwritten by the current one.
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(Vector2 screenPoint, const Canvas& canvas) const {
    if (!IsActiveAndEnabled() || _depth < 0) return false;
    if (!canvas.RectangleContainsScreenPoint(Rect(), screenPoint)) return false;
    bool groupsOpen = true;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->GetGameObject().Components()) {
            auto* b = ComponentCast<Behaviour>(c.get());
            if (b && !b->IsActiveAndEnabled()) continue;
            if (auto* group = ComponentCast<CanvasGroup>(c.get())) {
                if (!groupsOpen) continue;
                if (!group->blocksRaycasts) return false;
                // Ends the check for groups further up, while filters up there still count.
                if (group->ignoreParentGroups) groupsOpen = false;
                continue;
            }
            if (auto* filter = ComponentCast<ICanvasRaycastFilter>(c.get())) {
                if (!filter->IsRaycastLocationValid(screenPoint, canvas)) return false;
            }
            // Ends the climb only after this object's remaining components have been asked too.
            if (auto* nested = ComponentCast<Canvas>(c.get()); nested && nested->overrideSorting) stop = true;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = ComponentCast<RectTransform>(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

const VertexHelper& Graphic::Mesh() {
    if (_meshDirty) {
        // Cleared before filling, so a SetVerticesDirty call made while filling or modifying holds
        // for the next Mesh() call.
        _meshDirty = false;
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        for (const auto& c : GetGameObject().Components()) {
            auto* b = ComponentCast<Behaviour>(c.get());
            if (b && !b->Enabled()) continue;
            if (auto* m = ComponentCast<IMeshModifier>(c.get())) m->ModifyMesh(_mesh);
        }
    }
    return _mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const auto r = Rect().GetRect();
    const Color32 c = _color.ToColor32();
    vh.AddVert({r.x, r.y, 0}, c, {0, 0});
    vh.AddVert({r.x, r.YMax(), 0}, c, {0, 1});
    vh.AddVert({r.XMax(), r.YMax(), 0}, c, {1, 1});
    vh.AddVert({r.XMax(), r.y, 0}, c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    // Raycast refuses a negative depth, so after re-enabling the graphic catches nothing until
    // SetDepth runs again.
    _depth = -1;
    SetLayoutDirty();
}

}  // namespace Engine::UI
