#pragma once
// Reports the start and the end of a drag with its displacement (the
// pointer's position minus its press position), mirrored for right-to-left
// languages. The tab scrollers hand their sideways drags to it.

#include "engine/core/behaviour.h"
#include "sdk/awards/ui/scroller/quill_scroll_rect_v2.h"
#include "sdk/core/event.h"

namespace Quillfern::Awards {

class AwardsDragListener : public Engine::Behaviour, public IAwardsDragReceiver {
public:
    AwardsDragListener() = default;
    AwardsDragListener(const AwardsDragListener& other) : Engine::Behaviour(other) {}

    Core::Event<Engine::Vector2> DragStarted;
    Core::Event<Engine::Vector2> DragEnded;
    // The last drag started mostly sideways (read before any mirroring).
    bool IsHorizontal = false;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    [[nodiscard]] static Engine::Vector2 Displacement(const Engine::UI::PointerEventData& eventData);
};

}  // namespace Quillfern::Awards
