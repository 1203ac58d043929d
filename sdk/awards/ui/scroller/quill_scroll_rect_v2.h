#pragma once
// QuillScrollRectV2: a vertical touch scroller. The content follows the
// finger exactly and stops hard at both ends of the viewport (no elastic
// overshoot); after a drag its velocity decays by m_DecelerationRate per
// second and stops below 1 unit per second. A drag that starts mostly
// sideways goes whole to the parent horizontal scroll view and the parent
// drag listener (when set), so one touch can also swipe between tabs.
// Motion runs in LateUpdate on unscaled time. Main thread only.

#include <memory>

#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/core/event.h"

namespace Quillfern::Awards {

// A parent that takes over sideways drags.
class IAwardsDragReceiver : public Engine::UI::IBeginDragHandler,
                            public Engine::UI::IDragHandler,
                            public Engine::UI::IEndDragHandler {};

class QuillScrollRectV2 : public Engine::Behaviour,
                          public Engine::UI::IBeginDragHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IEndDragHandler,
                          public Engine::UI::IScrollHandler {
public:
    static constexpr float MinimalSpeed = 1;

    std::shared_ptr<Engine::UI::RectTransform> m_Content;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    std::shared_ptr<Engine::UI::RectTransform> m_Viewport;
    // The current or last drag started mostly sideways.
    bool IsHorizontal = false;
    bool UseParentsComponents = false;
    // The tab index, reported with every event.
    int ScrollIndex = 0;
    // Raised with ScrollIndex whenever the content moved.
    Core::Event<int> ContentPositionUpdate;

    [[nodiscard]] Engine::UI::RectTransform* Viewport() const { return m_Viewport.get(); }
    [[nodiscard]] Engine::UI::RectTransform* Content() const { return m_Content.get(); }
    void SetParentCompoments(Engine::UI::ScrollRect* scrollRect, IAwardsDragReceiver* dragListener);
    void SetParentCompomentsNull();

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnScroll(Engine::UI::PointerEventData& eventData) override;
    virtual void StopMovement() { _velocity = {}; }
    // One motion step of `dt` seconds; LateUpdate runs it with the unscaled frame time.
    virtual void Step(float dt);
    // Moves the content (its x kept) when the position differs.
    virtual void SetContentAnchoredPosition(Engine::Vector2 position);
    virtual void OnContentPositionUpdate() { ContentPositionUpdate.Raise(ScrollIndex); }
    // The vertical correction that keeps the content, moved by `delta`, inside the view.
    [[nodiscard]] Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;

    [[nodiscard]] Engine::Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Engine::Vector2 velocity) { _velocity = velocity; }
    [[nodiscard]] bool Dragging() const { return _dragging; }

protected:
    void LateUpdate() override;
    void UpdateBounds();

private:
    struct Bounds {
        Engine::Vector3 center{}, extents{};
        [[nodiscard]] float Top() const { return center.y + extents.y; }
        [[nodiscard]] float BottomEdge() const { return center.y - extents.y; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    [[nodiscard]] static bool Differs(const Bounds& a, const Bounds& b);
    [[nodiscard]] bool ToViewport(const Engine::UI::PointerEventData& e, Engine::Vector2& local) const;

    Engine::UI::ScrollRect* _parentScroll = nullptr;
    IAwardsDragReceiver* _parentDragListener = nullptr;
    Engine::Vector2 _pointerStartLocalCursor{};
    Engine::Vector2 _contentStartPosition{};
    Bounds _contentBounds, _viewBounds;
    Engine::Vector2 _velocity{};
    bool _dragging = false;
    Engine::Vector2 _prevPosition{};
    Bounds _prevContentBounds, _prevViewBounds;
};

}  // namespace Quillfern::Awards
