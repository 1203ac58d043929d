/*
 * Turns drags, wheel turns and leftover velocity into vertical moves of the content inside the
 * viewport. These paths refresh the bounds in viewport space, let CalculateOffset cut the move at
 * the ends and apply it through the virtual SetContentAnchoredPosition, where a derived class can
 * add its own work. OnBeginDrag settles the direction for the whole drag, and a sideways one goes
 * to the parents instead. During a vertical drag Step measures the velocity that it spends as a
 * fling after the finger lifts.
 */
#include "sdk/awards/ui/scroller/quill_scroll_rect_v2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/space.h"

namespace Quillfern::Awards {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::InputButton;
using Engine::UI::PointerEventData;

namespace {
// Compared with squared distances, so it stands for a length of 0.00001 units.
constexpr float Epsilon = 1e-10f;

float SqrDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
float SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
// Hands a sideways drag's event to the parent scroll view, then the listener.
template <class Handler>
void ToParents(Handler* scroll, Handler* listener, void (Handler::*method)(PointerEventData&), PointerEventData& e) {
    if (scroll) (scroll->*method)(e);
    if (listener) (listener->*method)(e);
}
}  // namespace

// Keeps plain pointers and owns neither object, so both must outlive their use here or be dropped
// with SetParentCompomentsNull. Either may be null.
void QuillScrollRectV2::SetParentCompoments(Engine::UI::ScrollRect* scrollRect, IAwardsDragReceiver* dragListener) {
    _parentScroll = scrollRect;
    _parentDragListener = dragListener;
    UseParentsComponents = true;
}

void QuillScrollRectV2::SetParentCompomentsNull() {
    _parentScroll = nullptr;
    _parentDragListener = nullptr;
    UseParentsComponents = false;
}

void QuillScrollRectV2::UpdateBounds() {
    if (!m_Viewport) return;
    const auto view = m_Viewport->GetRect();
    _viewBounds = {{view.x + view.width / 2, view.y + view.height / 2, 0}, {view.width / 2, view.height / 2, 0}};
    if (!m_Content) {
        _contentBounds = {};
        return;
    }
    Vector3 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0};
    Vector3 mx{-mn.x, -mn.y, 0};
    // The corners are brought into the viewport's space so that both bounds can be compared
    // directly, whatever the content's own position or scale.
    for (const auto& corner : m_Content->GetWorldCorners()) {
        const Vector3 p = Engine::UI::InverseTransformPoint(*m_Viewport, corner);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), 0};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), 0};
    }
    Vector3 size = mx - mn;
    Vector3 center = (mn + mx) * 0.5f;
    const Vector2 pivot = m_Content->Pivot();
    const Vector3 viewSize = _viewBounds.extents * 2;
    if (viewSize.x > size.x) {
        center.x -= (viewSize.x - size.x) * (pivot.x - 0.5f);
        size.x = viewSize.x;
    }
    // Content shorter than the view counts as view-sized, grown away from its pivot, which leaves
    // it no room to travel. With a view of 600, content of 200 and pivot 1, the centre drops by
    // 400 * 0.5 = 200 and the top edge stays where it was.
    if (viewSize.y > size.y) {
        center.y -= (viewSize.y - size.y) * (pivot.y - 0.5f);
        size.y = viewSize.y;
    }
    _contentBounds = {center, size * 0.5f};
}

Vector2 QuillScrollRectV2::CalculateOffset(Vector2 delta) const {
    const float top = _contentBounds.Top() + delta.y;
    const float bottom = _contentBounds.BottomEdge() + delta.y;
    // y points up, so a positive gap means the content's top would sink below the view's top. With
    // both tops level, a delta of -200 gives a gap of 200, which cancels the move.
    const float topGap = _viewBounds.Top() - top;
    if (topGap > 0.001f) return {0, topGap};
    // Negative when the content's bottom would rise above the view's bottom; returned as it is, it
    // pulls the content back down.
    const float bottomGap = _viewBounds.BottomEdge() - bottom;
    if (bottomGap < -0.001f) return {0, bottomGap};
    return {};
}

void QuillScrollRectV2::SetContentAnchoredPosition(Vector2 position) {
    if (!m_Content) return;
    const Vector2 current = m_Content->AnchoredPosition();
    position.x = current.x;
    // A move this small raises no event and leaves the bounds as they were.
    if (SqrDistance(position, current) < Epsilon) return;
    m_Content->SetAnchoredPosition(position);
    UpdateBounds();
    OnContentPositionUpdate();
}

// The viewport stands still while the content moves, so cursor positions taken in its space stay
// comparable through a drag. On false `local` is not written and must not be used.
bool QuillScrollRectV2::ToViewport(const PointerEventData& e, Vector2& local) const {
    auto canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas || !m_Viewport) return false;
    local = canvas->ScreenToLocalPointInRectangle(*m_Viewport, e.position);
    return true;
}

void QuillScrollRectV2::OnBeginDrag(PointerEventData& e) {
    const Vector2 delta = e.position - e.pressPosition;
    // Measured from the press point; a tie counts as vertical. The flag outlasts the drag, and
    // Step reads it to drop leftover velocity.
    IsHorizontal = std::abs(delta.x) > std::abs(delta.y);
    if (IsHorizontal) {
        if (UseParentsComponents) {
            // The handler type is spelled out because the two pointers have different types and
            // the compiler could not deduce a common one.
            ToParents<Engine::UI::IBeginDragHandler>(_parentScroll, _parentDragListener,
                                                     &Engine::UI::IBeginDragHandler::OnBeginDrag, e);
        }
        return;
    }
    if (e.button != InputButton::Left || !m_Content) return;
    UpdateBounds();
    Vector2 local;
    if (!ToViewport(e, local)) return;
    _pointerStartLocalCursor = local;
    _contentStartPosition = m_Content->AnchoredPosition();
    _dragging = true;
}

void QuillScrollRectV2::OnDrag(PointerEventData& e) {
    if (IsHorizontal) {
        if (UseParentsComponents) {
            ToParents<Engine::UI::IDragHandler>(_parentScroll, _parentDragListener, &Engine::UI::IDragHandler::OnDrag,
                                                e);
        }
        return;
    }
    if (!_dragging || e.button != InputButton::Left || !m_Content) return;
    Vector2 local;
    if (!ToViewport(e, local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so a finger that ran
    // past an end has to come back before the content follows it again.
    Vector2 target = _contentStartPosition + (local - _pointerStartLocalCursor);
    target = target + CalculateOffset(target - m_Content->AnchoredPosition());
    SetContentAnchoredPosition(target);
}

void QuillScrollRectV2::OnEndDrag(PointerEventData& e) {
    if (IsHorizontal) {
        if (UseParentsComponents) {
            ToParents<Engine::UI::IEndDragHandler>(_parentScroll, _parentDragListener,
                                                   &Engine::UI::IEndDragHandler::OnEndDrag, e);
        }
        return;
    }
    if (e.button == InputButton::Left) _dragging = false;
}

void QuillScrollRectV2::OnScroll(PointerEventData& e) {
    if (!m_Content) return;
    UpdateBounds();
    const Vector2 wheel = e.scrollDelta;
    // The stronger wheel axis wins. A wheel y of 1 gives a step of -1, which lowers the content
    // towards the start of the list.
    const float step = std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y;
    Vector2 position = m_Content->AnchoredPosition();
    position.y += step * m_ScrollSensitivity;
    position = position + CalculateOffset(position - m_Content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void QuillScrollRectV2::LateUpdate() {
    Step(Engine::Time::UnscaledDeltaTime());
}

void QuillScrollRectV2::Step(float dt) {
    if (!m_Content) return;
    UpdateBounds();
    const Vector2 offset = CalculateOffset({});
    // Runs without velocity too, so content left out of place by a resize is pulled back to the
    // nearer end.
    if (!_dragging && (SqrDistance(offset, {}) >= Epsilon || SqrDistance(_velocity, {}) >= Epsilon)) {
        Vector2 position = m_Content->AnchoredPosition();
        if (!m_Inertia || IsHorizontal) {
            _velocity.y = 0;
        } else {
            // Raising the rate to dt makes the decay independent of the frame rate. A velocity of
            // 400 after 0.5 s is 400 * 0.135^0.5, about 147, and the content then moves by about
            // 73.5.
            _velocity.y *= std::pow(m_DecelerationRate, dt);
            if (std::abs(_velocity.y) < MinimalSpeed) _velocity.y = 0;
            position.y += _velocity.y * dt;
        }
        position = position + CalculateOffset(position - m_Content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Blends towards the speed of the last frame: at 1/60 s a sixth of the difference is taken,
    // from 0.1 s on all of it. A zero dt would divide by zero.
    if (_dragging && m_Inertia && dt > 0) {
        const Vector2 target = (m_Content->AnchoredPosition() - _prevPosition) / dt;
        const float t = std::clamp(dt * 10, 0.0f, 1.0f);
        _velocity = _velocity + (target - _velocity) * t;
    }
    // Must stay after the velocity is measured, which needs the position of the step before.
    if (Differs(_viewBounds, _prevViewBounds) || Differs(_contentBounds, _prevContentBounds) ||
        SqrDistance(m_Content->AnchoredPosition(), _prevPosition) >= Epsilon) {
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = m_Content->AnchoredPosition();
    }
}

bool QuillScrollRectV2::Differs(const Bounds& a, const Bounds& b) {
    return SqrDistance(a.center, b.center) >= Epsilon || SqrDistance(a.extents, b.extents) >= Epsilon;
}

}  // namespace Quillfern::Awards
