/*
 * Turns the pointer data at a drag's begin and end into the displacement that both events carry.
 */
#include "sdk/awards/ui/viewer/awards_drag_listener.h"

#include <cmath>

#include "sdk/awards/core/manager/awards_manager.h"

namespace Quillfern::Awards {

Engine::Vector2 AwardsDragListener::Displacement(const Engine::UI::PointerEventData& eventData) {
    Engine::Vector2 delta{eventData.position.x - eventData.pressPosition.x,
                          eventData.position.y - eventData.pressPosition.y};
    const auto* manager = AwardsManager::Instance();
    // Both axes flip, not only the sideways one: a drag of (30, -4) is reported as (-30, 4).
    if (manager && manager->IsInitialized() && manager->Texts().IsArabic()) delta = {-delta.x, -delta.y};
    return delta;
}

void AwardsDragListener::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    const float dx = eventData.position.x - eventData.pressPosition.x;
    const float dy = eventData.position.y - eventData.pressPosition.y;
    // Set before the event is raised, so DragStarted handlers read this drag's value. A tie, such
    // as 10 by 10, counts as not horizontal.
    IsHorizontal = std::abs(dx) > std::abs(dy);
    DragStarted.Raise(Displacement(eventData));
}

void AwardsDragListener::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    DragEnded.Raise(Displacement(eventData));
}

}  // namespace Quillfern::Awards
