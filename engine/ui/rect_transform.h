#pragma once
// RectTransform: the layout transform of UI objects, with the original
// engine's semantics:
//   size       = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect       = (-pivot.x * w, -pivot.y * h, w, h), around the pivot
//   pivot in the parent's local space
//              = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot)
//                + anchoredPosition
// The local position is the stored truth (so moving or re-parenting the
// object moves the anchored position with it); when a rect changes size, its
// child rects keep their anchored positions. A rect whose parent is not a
// RectTransform has a parent size of zero. New UI objects are 100 x 100,
// anchored and pivoted in the middle.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// Receives OnRectTransformDimensionsChange when a component's own rect
// changes size (implemented by components on the same object).
class IRectDimensionsListener {
public:
    virtual ~IRectDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

inline float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override = default;

    // Makes a UI object under `parent` (null: a scene root) with anchored
    // position (0, 0).
    static std::shared_ptr<GameObject> Create(std::string name, Transform* parent = nullptr);

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, and upper-right
    // corner relative to the upper-right anchor.
    [[nodiscard]] Vector2 OffsetMin() const;
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rect around the pivot, in local space.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] Vector2 ParentSize() const;
    // The parent as a RectTransform, or null.
    [[nodiscard]] RectTransform* ParentRect() const;

    // sizeDelta[axis] = size - parentSize[axis] * (anchorMax - anchorMin)[axis]
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both anchors of the edge's axis to that edge, sets the size
    // and keeps `inset` between the edge and the rect.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors (0,0)-(1,1), anchored position 0, sizeDelta 0.
    void StretchToParent();

    // Corners in local / world space: bottom-left, top-left, top-right,
    // bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

    // Raised after this rect changed size (its own components' listeners
    // first).
    CallbackList<> DimensionsChanged;

    // A copy put under a parent of another size than its original's keeps the
    // original's anchored position, and its child rects follow the change of
    // size as their anchors say.
    void OnInstantiated(const Transform& original) override;

private:
    [[nodiscard]] Vector2 ReferenceFor(Vector2 parentSize, Vector2 parentPivot) const;
    [[nodiscard]] Vector2 Reference() const;
    void PlaceAnchored(Vector2 anchored);
    // Applies a change of anchors, pivot or sizeDelta keeping the anchored
    // position, then carries the resize to the child rects.
    template <typename F>
    void ChangeShape(F mutate);
    void Propagate(Vector2 oldSize, Vector2 oldPivot);
    void NotifyResized();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable std::int32_t _castParentId = 0;
    mutable RectTransform* _castParentRect = nullptr;
};

}  // namespace Engine::UI
