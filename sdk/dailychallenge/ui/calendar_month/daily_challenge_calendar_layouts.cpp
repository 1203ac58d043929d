/*
 * Places the calendar's columns and the parts of a month page by calculation from their sizes. The
 * row controller spreads its rects over a width reported to it. The month controller splits the
 * page height between cup and calendar, shares the calendar's spare height out as spacing, places
 * the day grid, and then raises an event with the results. Phone and tablet use separate paddings
 * and settings.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_layouts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {
namespace {

bool IsTablet() {
    return Core::ScreenUtils::IsTablet();
}

// The equal gap that spreads `count` items of `item` width over `span`, the
// first and the last touching its ends. Fewer than two items have no gap
// between them: they stand at the start.
float EvenGap(float span, float item, int count) {
    if (count < 2) return 0;
    // Seven items of 30 over 300 leave 90, so each of the 6 gaps is 15. The result is negative
    // when the items do not fit, and they then overlap.
    return (span - item * static_cast<float>(count)) / static_cast<float>(count - 1);
}

}  // namespace

void DailyChallengeCalendarRowLayoutController::OnRectSizeChanged(float width) {
    if (width == _width || width <= 0) return;
    // Stored even if the row is inactive and the layout below is skipped, so a later forced
    // UpdateLayout uses the right width.
    _width = width;
    UpdateLayout(false);
}

void DailyChallengeCalendarRowLayoutController::UpdateLayout(bool force) {
    if (Rects.empty() || (!force && !GetGameObject().ActiveInHierarchy())) return;
    const float p = IsTablet() ? _paddingsTablet : _paddingsPhone;
    // The gap follows _rectsCount, not the size of Rects, so columns absent from Rects still keep
    // their place.
    const float gap = EvenGap(_width - 2 * p, _rectWidth, _rectsCount);
    for (auto [column, rect] : Rects) {
        // The pivot term puts the rect's left edge on its column. With padding 0, width 30, gap 15
        // and a centred pivot, column 2 gets 90 + 15 = 105.
        const float x = p + static_cast<float>(column) * (_rectWidth + gap) + rect->Pivot().x * rect->GetRect().width;
        rect->SetAnchoredPosition({x, 0});
    }
}

// Has to run before UpdateLayout, which gives up if one of the five rects is missing. The canvas
// group is optional.
void DailyChallengeMonthContentLayoutController::FindParts() {
    _calendarRect = UI::FindRect(*this, "Calendar");
    _cupRect = UI::FindRect(*this, "Cup");
    _monthInfoRect = UI::FindRect(*this, "MonthInfo");
    _shortDaysRect = UI::FindRect(*this, "ShortDays");
    _daysRect = UI::FindRect(*this, "Days");
    _shortDaysGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "ShortDays");
}

void DailyChallengeMonthContentLayoutController::Update() {
    auto* page = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    const float h = page ? page->GetRect().height : 0;
    // Lays out again when the page height differs from the last one used. A layout that gave up
    // does not store the height, so it is tried again on the next update.
    if (h > 0 && h != _lastHeight) UpdateLayout();
}

void DailyChallengeMonthContentLayoutController::UpdateLayout() {
    auto* page = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    const float H = page ? page->GetRect().height : 0;
    if (H <= 0 || !_calendarRect || !_cupRect || !_monthInfoRect || !_shortDaysRect || !_daysRect) return;
    _lastHeight = H;
    const bool tablet = IsTablet();
    const auto& s = tablet ? _settingsTablet : _settingsPhone;
    const bool landscape = Core::ScreenUtils::IsLandscape();
    const float W = tablet ? (landscape ? _widthTabletLandscape : _widthTabletPortrait) : _widthPhone;
    for (auto* area : {_calendarRect, _cupRect}) {
        if (tablet) {
            // Bringing both horizontal anchors to the centre makes the size delta's x the actual
            // width, so W applies as it stands.
            area->SetAnchors({0.5F, area->AnchorMin().y}, {0.5F, area->AnchorMax().y});
        }
    }
    const float c = H * (1 - _topContentSizeInPercents);
    // With H 1000 and a top share of 0.4, c is 600. A minimum of 500 leaves it at 600; a minimum
    // of 700 wins, and the cup gets the remaining 300.
    const float calendar = _minRectHeight >= c ? _minRectHeight : c;
    _calendarRect->SetSizeDelta({W, calendar});
    _cupRect->SetSizeDelta({W, H - calendar});

    const float C = calendar;
    const float rowHeight = _shortDaysRect->GetRect().height;
    // The weekday row appears only if the calendar exceeds its minimum by more than the row's
    // height. When hidden, its height and the gap before it are left out of F, so the other
    // spacing can use them.
    const bool rowShown = C > _minRectHeight + rowHeight;
    const float header = _monthInfoRect->GetRect().height;
    const float F = header + (rowShown ? s.SpaceAfterMonthInfo + rowHeight : 0);
    const auto rows = static_cast<float>(_rowsCount);
    // One unit of spacing: the height left after all fixed parts, divided by the sum of the
    // multipliers. With 120 left, multipliers of 1 and 6 rows, it is 120 / (1 + 2 + 5) = 15.
    const float u = (C - (s.TabBarHeight + s.ButtonHeight + F + s.SpaceAfterMonthShortPanel + _dayCellSize * rows)) /
                    (s.TopPaddingMultiplier + 2 * s.BottomPaddingsMultiplier + s.BetweenRowsMultiplier * (rows - 1));

    _monthInfoRect->SetAnchoredPosition({_monthInfoRect->AnchoredPosition().x, -s.TopPaddingMultiplier * u});
    // Tracks the bottom of the last placed part as a positive distance from the top; anchored
    // positions take it negated.
    float y = s.TopPaddingMultiplier * u + header;
    if (rowShown) {
        if (_shortDaysGroup) _shortDaysGroup->alpha = 1;
        _shortDaysRect->SetAnchoredPosition({_shortDaysRect->AnchoredPosition().x, -(y + s.SpaceAfterMonthInfo)});
        y += s.SpaceAfterMonthInfo + rowHeight;
    } else if (_shortDaysGroup) {
        // Hidden through alpha, so the object stays active and its height can still be read on the
        // next layout.
        _shortDaysGroup->alpha = 0;
    }
    const float gridHeight = _dayCellSize * rows + u * (rows - 1);
    _daysRect->SetSizeDelta({_daysRect->SizeDelta().x, gridHeight});
    _daysRect->SetAnchoredPosition({_daysRect->AnchoredPosition().x, -(y + s.SpaceAfterMonthShortPanel)});

    const float p = tablet ? _paddingsTablet : _paddingsPhone;
    const float G = _daysRect->GetRect().width;
    const float cell = _dayCellSize;
    // At least 1, so the remainder and division below cannot divide by zero.
    const int perRow = std::max(_rectsPerRowCount, 1);
    const float step = EvenGap(G - 2 * p, cell, perRow) + cell;
    for (auto [k, rect] : DaysRects) {
        const float x = p + step * static_cast<float>(k % perRow);
        // With 7 per row, k = 9 lands in column 2 of row 1: x is p + 2 * step and y is -(u +
        // cell).
        rect->SetAnchoredPosition({x, -(u + cell) * static_cast<float>(k / perRow)});
    }
    // Raised last, once everything is placed. Listeners get the cup's height, the calendar's
    // height, and the distance from the calendar's top to just below the grid and its bottom
    // padding.
    UpdateButtonPosition.Raise(H - calendar, calendar,
                               y + s.SpaceAfterMonthShortPanel + gridHeight + u * s.BottomPaddingsMultiplier);
}

}  // namespace Quillfern::DailyChallenge
