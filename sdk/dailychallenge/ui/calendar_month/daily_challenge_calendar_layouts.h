#pragma once
// The month page's layouts: the weekday row's even spacing and the split of
// the page between the cup area and the calendar (header, weekday row and
// the 7 x 6 day grid), which reports where the play button goes.

#include <map>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"

namespace Engine::UI {
class RectTransform;
class CanvasGroup;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeCalendarRowLayoutController : public Engine::Behaviour {
public:
    float _paddingsPhone = 20;
    float _paddingsTablet = 0;
    float _rectWidth = 34;
    int _rectsCount = 7;
    float _width = 0;
    // The labels by column, 0 first.
    std::map<int, Engine::UI::RectTransform*> Rects;

    // Spreads the labels evenly; with fewer than two they stand at the padding, no gap.
    void UpdateLayout(bool force);
    // The row's rectangle changed size.
    void OnRectSizeChanged(float width);
};

struct DailyChallengeMonthContentLayoutSettings {
    float TopPaddingMultiplier = 1;
    float BottomPaddingsMultiplier = 1;
    float SpaceAfterMonthInfo = 8;
    float SpaceAfterMonthShortPanel = 8;
    float BetweenRowsMultiplier = 1;
    float ButtonHeight = 48;
    float TabBarHeight = 0;
    float MinRowSpace = 4;
    float MinPaddings = 8;
};

class DailyChallengeMonthContentLayoutController : public Engine::Behaviour {
public:
    float _minRectHeight = 382;
    float _topContentSizeInPercents = 0.34F;
    float _paddingsPhone = 20;
    float _paddingsTablet = 0;
    float _dayCellSize = 34;
    int _rectsPerRowCount = 7;
    int _rowsCount = 6;
    float _widthPhone = 0;
    float _widthTabletPortrait = 490;
    float _widthTabletLandscape = 526;
    DailyChallengeMonthContentLayoutSettings _settingsPhone, _settingsTablet;

    // Parts, found by name below the page: "Calendar", "Cup", "MonthInfo",
    // "ShortDays" (with its canvas group) and "Days".
    Engine::UI::RectTransform *_calendarRect = nullptr, *_cupRect = nullptr, *_monthInfoRect = nullptr,
                              *_shortDaysRect = nullptr, *_daysRect = nullptr;
    Engine::UI::CanvasGroup* _shortDaysGroup = nullptr;

    std::map<int, Engine::UI::RectTransform*> DaysRects;
    Core::Event<float, float, float> UpdateButtonPosition;

    void FindParts();
    // Lays the grid out; a row of fewer than two cells puts them at the padding, no gap.
    void UpdateLayout();

protected:
    void Update() override;

private:
    float _lastHeight = 0;
};

}  // namespace Quillfern::DailyChallenge
