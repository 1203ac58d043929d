/*
 * A rect stores anchors, pivot, size delta and a local position; its size and anchored position
 * are derived from these and the parent on request. Because the local position is what is stored,
 * a change of size or pivot must rewrite the local positions of the child rects. The shape setters
 * therefore go through ChangeShape, which keeps the anchored position and hands the old shape to
 * Propagate. Propagate repairs the subtree and reports size changes, children before parents.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/space.h"

namespace Engine::UI {

// The cached parent cast and the DimensionsChanged subscribers are not copied; the copy starts
// with its own.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _sizeDelta(other._sizeDelta) {}

std::shared_ptr<GameObject> RectTransform::Create(std::string name, Transform* parent) {
    auto object = GameObject::Create<RectTransform>(std::move(name), parent);
    // A local position of zero is the parent's pivot, not the anchor point, so the anchored
    // position has to be set explicitly.
    static_cast<RectTransform&>(object->GetTransform()).SetAnchoredPosition({0, 0});
    return object;
}

RectTransform* RectTransform::ParentRect() const {
    // The cast is remembered per parent (by its never-reused instance id):
    // layout asks this many times a pass.
    Transform* parent = Parent();
    // Id 0 stands for no parent.
    const std::int32_t id = parent ? parent->GetInstanceID() : 0;
    if (id != _castParentId) {
        _castParentId = id;
        _castParentRect = ComponentCast<RectTransform>(parent);
    }
    return _castParentRect;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect();
    // Without a parent rect the anchors span nothing and the size equals the size delta.
    return p ? p->Size() : Vector2{};
}

// Anchors take a share of the parent and the delta is added: parent width 200, anchors 0.25 to
// 0.75 and delta 10 give 110. The parent's size is derived the same way, up the tree.
Vector2 RectTransform::Size() const {
    const Vector2 ps = ParentSize();
    return {ps.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x, ps.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

// Local coordinates have the pivot at the origin: width 100 with pivot 0.5 runs from -50 to 50.
Rect RectTransform::GetRect() const {
    const Vector2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

// The point, relative to the parent's pivot, from which the anchored position counts. For parent
// width 200 with pivot 0.5, anchors 0 to 1 and own pivot 0.25 it is -100 + 200 * 0.25 = -50.
// Parent size and pivot are arguments so that Propagate can also ask for the old shape.
Vector2 RectTransform::ReferenceFor(Vector2 ps, Vector2 pp) const {
    return {-pp.x * ps.x + ps.x * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            -pp.y * ps.y + ps.y * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

Vector2 RectTransform::Reference() const {
    const RectTransform* p = ParentRect();
    if (!p) return {};
    return ReferenceFor(p->Size(), p->Pivot());
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = LocalPosition();
    const Vector2 ref = Reference();
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::PlaceAnchored(Vector2 anchored) {
    const Vector2 ref = Reference();
    SetLocalPosition({anchored.x + ref.x, anchored.y + ref.y, LocalPosition().z});
}

// The copied local position fits the original's parent, so the anchored position is applied anew
// under this one. The children's copied positions fit the original's size, hence Propagate gets
// that as the old size.
void RectTransform::OnInstantiated(const Transform& original) {
    const auto* from = ComponentCast<const RectTransform>(&original);
    if (!from || !ParentRect()) return;
    PlaceAnchored(from->AnchoredPosition());
    Propagate(from->Size(), from->_pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PlaceAnchored(v);
}

template <typename F>
void RectTransform::ChangeShape(F mutate) {
    // Read before mutate(), since anchored position and size depend on the fields it changes.
    const Vector2 anchored = AnchoredPosition();
    const Vector2 oldSize = Size();
    const Vector2 oldPivot = _pivot;
    mutate();
    PlaceAnchored(anchored);
    Propagate(oldSize, oldPivot);
}

void RectTransform::Propagate(Vector2 oldSize, Vector2 oldPivot) {
    const Vector2 newSize = Size();
    // Child rects depend on the parent's size and pivot alone, so the walk can end here.
    if (newSize == oldSize && _pivot == oldPivot) return;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        auto* child = ComponentCast<RectTransform>(&GetChild(i));
        if (!child) continue;
        // Worked out from oldSize because child->Size() would already see the parent's new size.
        const Vector2 childOldSize{oldSize.x * (child->_anchorMax.x - child->_anchorMin.x) + child->_sizeDelta.x,
                                   oldSize.y * (child->_anchorMax.y - child->_anchorMin.y) + child->_sizeDelta.y};
        const Vector3 local = child->LocalPosition();
        const Vector2 oldRef = child->ReferenceFor(oldSize, oldPivot);
        const Vector2 newRef = child->ReferenceFor(newSize, _pivot);
        // Moves the child by the shift of its reference point, so its anchored position is
        // unchanged. If a parent with pivot 0.5 grows from 100 to 200, a child anchored to the
        // right edge goes from reference 50 to 100 and moves by 50.
        child->SetLocalPosition({local.x - oldRef.x + newRef.x, local.y - oldRef.y + newRef.y, local.z});
        child->Propagate(childOldSize, child->_pivot);
    }
    // Comes after the children, so listeners find the subtree up to date. A change of pivot alone
    // does not notify.
    if (newSize != oldSize) NotifyResized();
}

void RectTransform::NotifyResized() {
    if (GameObject* go = GameObjectOrNull()) {
        for (const auto& c : go->Components()) {
            if (auto* l = ComponentCast<IRectDimensionsListener>(c.get())) l->OnRectTransformDimensionsChange();
        }
    }
    DimensionsChanged.Raise();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Setting an equal value ends here, without touching children or listeners.
    if (v == _anchorMin) return;
    ChangeShape([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == _anchorMax) return;
    ChangeShape([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    // Both anchors change in one step, so children and listeners never see a half-changed shape.
    ChangeShape([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == _pivot) return;
    ChangeShape([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta) return;
    ChangeShape([&] { _sizeDelta = v; });
}

Vector2 RectTransform::OffsetMin() const {
    const Vector2 a = AnchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    const Vector2 a = AnchoredPosition();
    return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

// Moves the lower left corner and holds the upper right. With pivot 0.5 and delta 100, an offset
// of 10 gives delta 90 and shifts the position by 5; the upper edge stays, as 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    const Vector2 a = AnchoredPosition();
    ChangeShape([&] { _sizeDelta = _sizeDelta - offset; });
    SetAnchoredPosition({a.x + offset.x * (1 - _pivot.x), a.y + offset.y * (1 - _pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    const Vector2 a = AnchoredPosition();
    ChangeShape([&] { _sizeDelta = _sizeDelta + offset; });
    SetAnchoredPosition({a.x + offset.x * _pivot.x, a.y + offset.y * _pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sd = _sizeDelta;
    // Solves Size() for the delta: size 150 in a parent 200 wide with anchors 0 to 1 needs a delta
    // of -50.
    Set(sd, i, size - Get(ParentSize(), i) * (Get(_anchorMax, i) - Get(_anchorMin, i)));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 min = _anchorMin, max = _anchorMax, sd = _sizeDelta;
    // Both anchors collapse onto the edge, so the delta on this axis is the size itself.
    Set(min, axis, anchor);
    Set(max, axis, anchor);
    Set(sd, axis, size);
    ChangeShape([&] {
        _anchorMin = min;
        _anchorMax = max;
        _sizeDelta = sd;
    });
    Vector2 a = AnchoredPosition();
    const float p = Get(_pivot, axis);
    // Insets count inwards, which is negative from the top or right: inset 10, size 40 and pivot
    // 0.5 give -30 there and 30 from the left or bottom. The other axis keeps its position.
    Set(a, axis, end ? -inset - size * (1 - p) : inset + size * p);
    SetAnchoredPosition(a);
}

void RectTransform::StretchToParent() {
    ChangeShape([&] {
        _anchorMin = {0, 0};
        _anchorMax = {1, 1};
        _sizeDelta = {0, 0};
    });
    SetAnchoredPosition({0, 0});
}

// Order is lower left, upper left, upper right, lower right; callers index into it.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    TransformPoints(*this, corners);
    return corners;
}

}  // namespace Engine::UI
