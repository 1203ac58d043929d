/*
 * Computes the feedback popup's size and the places of its parts, then applies them to whichever
 * rectangles are set. Places does the height arithmetic without touching a rectangle, and
 * ConfigureHeight applies its result. ConfigureWidth works independently of both.
 */
#include "sdk/ui/rateus/feedback_window_scaler.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Quillfern::RateUs {

using Engine::UI::Axis;
using Engine::UI::Edge;

void FeedbackWindowScaler::ConfigureWidth(Engine::UI::RectTransform* parent) {
    if (!parent) {
        Width = _maxWidth;
        return;
    }
    // A parent 350 wide gives 350 - 32 = 318; one of 375 would give 343 and is held at 327.
    Width = std::min(_maxWidth, parent->Size().x - 2 * _minWidthPadding);
    if (Popup) Popup->SetSizeWithCurrentAnchors(Axis::Horizontal, Width);
}

FeedbackPopupPlaces FeedbackWindowScaler::Places(float availableHeight, float titleHeight, float buttonsHeight) const {
    FeedbackPopupPlaces places;
    places.Height = std::min(_maxHeight, availableHeight - 2 * _minHeightPadding);
    // The limit is 296 + 32 = 328, and exactly 328 still counts as normal.
    places.Small = availableHeight < _minHeightDefault + 2 * _minHeightPadding;
    const float before = places.Small ? _heightBeforeTitleSmall : _heightBeforeTitle;
    const float bottom = places.Small ? _bottomOffsetSmall : _bottomOffset;
    places.TitleTop = before;
    places.InputTop = before + titleHeight + _heightAfterTitle;
    // The offset counts twice, once below the button row and once between the row and the input.
    places.InputBottom = 2 * bottom + buttonsHeight;
    places.ButtonsBottom = bottom;
    return places;
}

void FeedbackWindowScaler::ConfigureHeight(float availableHeight, float titleHeight) {
    const float buttonsHeight = Buttons ? Buttons->Size().y : 0;
    const auto places = Places(availableHeight, titleHeight, buttonsHeight);
    Height = places.Height;
    if (Popup) Popup->SetSizeWithCurrentAnchors(Axis::Vertical, Height);
    if (Title) Title->SetInsetAndSizeFromParentEdge(Edge::Top, places.TitleTop, titleHeight);
    if (Input) {
        auto min = Input->OffsetMin();
        auto max = Input->OffsetMax();
        // Stretched vertically, the input takes its y offsets as insets from the parent's edges,
        // so the top one is negative. The x offsets are kept.
        Input->SetAnchors({Input->AnchorMin().x, 0}, {Input->AnchorMax().x, 1});
        Input->SetOffsetMin({min.x, places.InputBottom});
        Input->SetOffsetMax({max.x, -places.InputTop});
    }
    if (Buttons) Buttons->SetInsetAndSizeFromParentEdge(Edge::Bottom, places.ButtonsBottom, buttonsHeight);
}

}  // namespace Quillfern::RateUs
