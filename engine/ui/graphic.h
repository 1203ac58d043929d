#pragma once
// Graphic: a UI component that draws a mesh inside its rect and can be hit
// by ray casts. The mesh is rebuilt when marked dirty (SetVerticesDirty, a
// rect resize), then every enabled IMeshModifier on the object runs in
// component order.

#include <cstdint>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace Engine::UI {

class Canvas;

// Lets a component veto ray-cast hits at a point (masks, canvas groups).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas& canvas) const = 0;
};

class Graphic : public Behaviour, public IRectDimensionsListener {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool raycastTarget = true;

    // The cross-fade tint (the renderer's colour), multiplied into the
    // vertex colours; white until CrossFadeColor changes it.
    [[nodiscard]] Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Fades the tint to `target` over `duration` seconds (at once for 0).
    // Without `useAlpha` the tint's alpha stays.
    virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    [[nodiscard]] RectTransform& Rect() const;
    // The nearest canvas up the hierarchy, or null.
    [[nodiscard]] Canvas* GetCanvas() const;
    // Draw position inside its canvas (0 first), -1 when not drawn.
    [[nodiscard]] int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // True when `screenPoint` hits this graphic: inside its rect and allowed
    // by every ray-cast filter and canvas group up the hierarchy.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint, const Canvas& canvas) const;

    void SetVerticesDirty() { _meshDirty = true; }
    void SetLayoutDirty();
    // The current mesh in local space (rebuilt first when dirty).
    [[nodiscard]] const VertexHelper& Mesh();
    // The texture the mesh samples; null draws the vertex colours alone.
    [[nodiscard]] virtual std::shared_ptr<const Texture> MainTexture() const { return nullptr; }

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

    // Graphics that draw themselves (text) instead of through Mesh(): they
    // add their items to `list` with `base`'s key, clip and name, their
    // rect's top-left corner at `topLeftScreen`, tinted by `tint`.
    [[nodiscard]] virtual bool HasCustomDrawing() const { return false; }
    virtual void Submit(DrawList& /*list*/, const DrawItem& /*base*/, Vector2 /*topLeftScreen*/, Color32 /*tint*/) {}

protected:
    // Fills `vh` with the graphic's vertices; the default is one quad over
    // the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    Anim::Tween _fade;
    VertexHelper _mesh;
    bool _meshDirty = true;
    int _depth = -1;
};

// A graphic with no mesh that still catches ray casts (invisible touch
// targets).
class EmptyGraphic : public Graphic {
protected:
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace Engine::UI
