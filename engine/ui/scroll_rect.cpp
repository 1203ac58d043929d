/*
 * Moves a content rect inside a view rect in response to drags, scroll input and remaining
 * velocity. UpdateBounds caches both rects in the view's local space, and CalculateOffset turns
 * them into the shift that brings the content back inside, so the cache must be fresh before an
 * offset is taken. The drag and scroll handlers place the content at once. Step applies spring,
 * inertia and clamping outside a drag, samples the speed during one, and stores the state that the
 * next step compares with.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/space.h"

namespace Engine::UI {

// The result keeps the sign of the stretch and approaches viewSize without passing it. In a view
// of 100, a stretch of 100 gives about 35.5 and one of 1000 about 84.6.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// Velocity is both input and output, so the caller must carry it from step to step. From -50 to 0
// at rest, with smoothTime and deltaTime 0.1, omega is 20, x is 2, exp is 1 / 6.8 and the result
// is -150 / 6.8.
float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the output went past the target. Snapping to it prevents oscillation, and the
    // deltaTime test avoids 0 / 0.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

RectTransform& ScrollRect::ViewRect() const {
    if (viewport) return *viewport;
    auto* rt = ComponentCast<RectTransform>(&GetTransform());
    if (!rt) throw std::logic_error("a scroll rect needs a RectTransform: " + Name());
    return *rt;
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    const auto vr = view.GetRect();
    _viewBounds = {{vr.x, vr.y}, {vr.XMax(), vr.YMax()}};
    if (!content) {
        _contentBounds = {};
        return;
    }
    // Going through world space takes in the content's own scale and rotation; the bounds are the
    // upright box round its transformed corners.
    const auto corners = content->GetWorldCorners();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-mn.x, -mn.y};
    for (const auto& c : corners) {
        const Vector3 p = InverseTransformPoint(view, c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, placed by
    // its pivot.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    const Vector2 pivot = content->Pivot();
    // Content 40 high in a view of 100 has an excess of 60. With pivot y 1 the centre drops by 30
    // and the height becomes 100, so the top edge stays put and the padding goes below.
    const Vector2 excess = _viewBounds.Size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.Size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.Size().y;
    }
    _contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// The delta is a planned move relative to the cached bounds. With the view at -50..50 and content
// at -250..50, a vertical delta of -100 puts the top at -50 and returns +100. A locked axis
// returns 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = _contentBounds.min, mx = _contentBounds.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = _viewBounds.max.x - mx.x;
        const float minOffset = _viewBounds.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = _viewBounds.max.y - mx.y;
        const float minOffset = _viewBounds.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& e, bool& ok) const {
    auto canvas = GetGameObject().GetComponentInParent<Canvas>();
    ok = canvas != nullptr;
    if (!ok) return {};
    return canvas->ScreenToLocalPointInRectangle(ViewRect(), e.position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    bool ok = false;
    // OnDrag measures from this start point instead of adding up increments, so the rubber band is
    // not applied on top of its own earlier result.
    _pointerStartLocalCursor = LocalCursor(e, ok);
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
    BeginDrag.Raise();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != InputButton::Left || !IsActiveAndEnabled() || !content) return;
    bool ok = false;
    const Vector2 cursor = LocalCursor(e, ok);
    if (!ok) return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    // The bounds describe where the content is now, not where the drag began, so the delta is
    // taken from the current position.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    // The offset has already put the content back on the edge; Elastic then gives back part of the
    // stretch. Pulled 100 past the top of a 100 high view, y goes from -100 to 0 and then to about
    // -35.5.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !_dragging) return;
    _dragging = false;
    EndDrag.Raise();
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    // With one free axis, the larger component drives it: if only vertical is set, a delta of (3,
    // -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) _scrolling = true;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    Step(Time::UnscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    if (!content) return;
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{}) && dt > 0) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Get(_velocity, axis);
            // Each axis chooses separately. The spring takes over while that axis is out of
            // bounds, even when inertia is off.
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float smooth = elasticity;
                if (_scrolling) smooth *= 3;
                const float cur = Get(position, axis);
                Set(position, axis, SmoothDamp(cur, cur + Get(offset, axis), speed, smooth, dt));
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate. It would
                // only approach zero, so speeds below 1 are cut to 0.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                Set(position, axis, Get(position, axis) + speed * dt);
            } else {
                speed = 0;
            }
            Set(_velocity, axis, speed);
        }
        if (movementType == MovementType::Clamped) {
            // Taken again because inertia may have carried the content past an edge since the
            // first offset.
            offset = CalculateOffset(position - content->AnchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
        // The weight smooths the speed kept for the release: a step of 0.02 s blends in 20% of the
        // new value, one of 0.1 s or longer takes it whole.
        const float k = std::min(1.0f, dt * 10);
        _velocity = _velocity + (newVelocity - _velocity) * k;
    }
    if (!(_viewBounds.min == _prevViewBounds.min && _viewBounds.max == _prevViewBounds.max &&
          _contentBounds.min == _prevContentBounds.min && _contentBounds.max == _prevContentBounds.max)) {
        onValueChanged.Raise(NormalizedPosition());
    }
    // Stored after the event, so a move that a listener makes through SetNormalizedPosition does
    // not raise the event again on the next step.
    _prevPosition = content->AnchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _scrolling = false;
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        const float cs = Get(_contentBounds.Size(), axis), vs = Get(_viewBounds.Size(), axis);
        // Without a hidden part there is no range to divide by, so the answer is either 0 or 1.
        if (cs <= vs) {
            Set(out, axis, Get(_viewBounds.min, axis) > Get(_contentBounds.min, axis) ? 1.0f : 0.0f);
            continue;
        }
        Set(out, axis, (Get(_viewBounds.min, axis) - Get(_contentBounds.min, axis)) / (cs - vs));
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

// Writes to the content directly, so it also moves an axis locked by horizontal or vertical, and
// value is not limited to 0..1. With content at -250..50 and the view at -50..50, value 0 wants
// the lower bound at -50, so the anchored y rises by 200.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    const float hidden = Get(_contentBounds.Size(), axis) - Get(_viewBounds.Size(), axis);
    const float contentBoundsMinPosition = Get(_viewBounds.min, axis) - value * hidden;
    const float newAnchored =
        Get(content->AnchoredPosition(), axis) + contentBoundsMinPosition - Get(_contentBounds.min, axis);
    Vector2 a = content->AnchoredPosition();
    if (std::abs(Get(a, axis) - newAnchored) > 0.01f) {
        Set(a, axis, newAnchored);
        content->SetAnchoredPosition(a);
        // Otherwise leftover inertia would carry the content away from the requested position.
        _velocity = {};
        UpdateBounds();
    }
}

void ScrollRect::OnDisable() {
    // With the flag cleared, the rest of the gesture is ignored and EndDrag is not raised for it.
    _dragging = false;
    _velocity = {};
}

}  // namespace Engine::UI
