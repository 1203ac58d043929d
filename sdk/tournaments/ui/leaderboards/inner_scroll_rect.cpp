/*
 * Routes each drag either to the parent scroll or to this list, by a flag set when the drag begins
 * and read by the later drag events.
 */
#include "sdk/tournaments/ui/leaderboards/inner_scroll_rect.h"

#include <cmath>

namespace Quillfern::Tournaments {

void InnerScrollRect::InitOuterScroll(Engine::UI::ScrollRect& parentScroll) {
    _parentScroll = &parentScroll;
}

void InnerScrollRect::OnBeginDrag(Engine::UI::PointerEventData& e) {
    // A tie goes to the list: 12 across and 5 up is a page drag, 8 and 8 is not. Without a parent
    // every drag stays here.
    _isHorizontal = _parentScroll != nullptr &&
                    std::fabs(e.position.x - e.pressPosition.x) > std::fabs(e.position.y - e.pressPosition.y);
    if (_isHorizontal) {
        _parentScroll->OnBeginDrag(e);
        return;
    }
    ScrollRect::OnBeginDrag(e);
}

void InnerScrollRect::OnDrag(Engine::UI::PointerEventData& e) {
    if (_isHorizontal && _parentScroll != nullptr) {
        _parentScroll->OnDrag(e);
        return;
    }
    ScrollRect::OnDrag(e);
}

void InnerScrollRect::OnEndDrag(Engine::UI::PointerEventData& e) {
    if (_isHorizontal && _parentScroll != nullptr) {
        // Cleared before forwarding, so IsHorizontal is already false while the parent handles the
        // end.
        _isHorizontal = false;
        _parentScroll->OnEndDrag(e);
        return;
    }
    ScrollRect::OnEndDrag(e);
}

}  // namespace Quillfern::Tournaments
