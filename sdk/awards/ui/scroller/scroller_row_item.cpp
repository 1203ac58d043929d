/*
 * Binds a scroller row to its layout rectangle and sets its height; SetHeight falls back to the
 * row's own transform when none was bound.
 */
#include "sdk/awards/ui/scroller/scroller_row_item.h"

namespace Quillfern::Awards {

void AScrollerRowItem::SetRt(Engine::UI::RectTransform* rt) {
    _rt = rt != nullptr ? rt : dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void AScrollerRowItem::SetHeight(float height) {
    if (_rt == nullptr) SetRt(nullptr);
    if (_rt != nullptr) _rt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
    Height = height;
}

}  // namespace Quillfern::Awards
