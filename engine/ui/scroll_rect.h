#pragma once
// ScrollRect: drags, scrolls and flings its content inside a viewport, with
// the original engine's movement:
//   Unrestricted  the content goes anywhere;
//   Elastic       past the edges a drag is damped (rubber band) and on
//                 release the content springs back (smooth damp over
//                 `elasticity` seconds);
//   Clamped       the content never leaves the viewport.
// With inertia the release velocity decays by decelerationRate per second.
// Motion runs on unscaled time in LateUpdate. Snapping hooks: BeginDrag,
// EndDrag and onValueChanged events, StopMovement, and the normalized
// position setters, so a pager can settle the content where it wants.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    std::shared_ptr<RectTransform> content;
    // Null: this object's rect.
    std::shared_ptr<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;

    CallbackList<Vector2> onValueChanged;  // normalized position
    CallbackList<> BeginDrag;
    CallbackList<> EndDrag;

    [[nodiscard]] Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    [[nodiscard]] bool Dragging() const { return _dragging; }

    // 0 = left / bottom, 1 = right / top of the scrollable range.
    [[nodiscard]] Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // One motion step of `deltaTime` seconds (LateUpdate runs it with the
    // unscaled delta).
    void Step(float deltaTime);

    // The damped over-stretch of the original engine.
    [[nodiscard]] static float RubberDelta(float overStretching, float viewSize);
    // Unity-style SmoothDamp towards `target`.
    [[nodiscard]] static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                          float deltaTime);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min{}, max{};
        [[nodiscard]] Vector2 Size() const { return max - min; }
        [[nodiscard]] Vector2 Center() const { return (min + max) * 0.5f; }
    };
    RectTransform& ViewRect() const;
    void UpdateBounds();
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    [[nodiscard]] Vector2 LocalCursor(const PointerEventData& e, bool& ok) const;

    Bounds _viewBounds, _contentBounds, _prevViewBounds, _prevContentBounds;
    Vector2 _velocity{};
    Vector2 _pointerStartLocalCursor{};
    Vector2 _contentStartPosition{};
    Vector2 _prevPosition{};
    bool _dragging = false;
    bool _scrolling = false;
};

}  // namespace Engine::UI
