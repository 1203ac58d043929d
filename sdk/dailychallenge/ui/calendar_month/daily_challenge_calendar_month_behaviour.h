#pragma once
// One month page of the calendar: the cup area, the header (month title,
// completed days, a star icon), the weekday row, the grid of 31 pooled day
// cells and the selection marker. A scroll element of the month list: it
// serves whichever month the list binds to it.
//
// Parts by name (see BuildDailyChallengeCalendarMonth): "Cup" with the cup
// image, "MonthInfo" with "Title", "Progress" and "StarIcon", "ShortDays",
// "Days" and "Selection" (a disc behind a day; its "PictureFrame" child, a
// frame in front of a day that shows its picture).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_layouts.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_controller.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeCupImage;
class DailyChallengeController;
class DailyChallengeSoundController;

class DailyChallengeCalendarMonthInfo : public Engine::Behaviour {
public:
    void UpdateProgress(const Engine::DateTime& month, const Localization::LocalizationControllerBase* localization,
                        int completedDays, bool useCustomImageForDays);
    void UpdateProgressWithAnimation(const Engine::DateTime& month,
                                     const Localization::LocalizationControllerBase* localization, int completedDays,
                                     bool useCustomImageForDays, const std::function<void()>& onComplete);
    [[nodiscard]] Engine::UI::Text* Title() const { return _title; }
    [[nodiscard]] Engine::UI::Text* ProgressText() const { return _progress; }

private:
    void Initialize();

    bool _initialized = false;
    Engine::UI::Text* _title = nullptr;
    Engine::UI::Text* _progress = nullptr;
    Engine::UI::RectTransform* _starIcon = nullptr;
    Engine::Vector2 _starIconPosition{};
};

class DailyChallengeCalendarMonthBehaviour : public DailyChallengeAbstractScrollElement {
public:
    static constexpr int _DaysInMonth = 31;
    static constexpr int _DaysPerRow = 7;

    // The weekday (1 Sunday .. 7 Saturday, as the "dc_short_N" texts count)
    // named over a column of the weekday row, for a week starting on
    // `firstDayOfWeek` (0 Sunday .. 6 Saturday). A reversed row names the
    // week from its right end: its first column takes the week's last day.
    [[nodiscard]] static int ShortDayOfColumn(int column, int firstDayOfWeek, bool reversed);
    using DayFactory = std::function<std::shared_ptr<DailyChallengeCalendarDayAbstractBehaviour>(Engine::GameObject&)>;
    using OpenCupScreen = std::function<void(DailyChallengeCalendarMonthViewData&, std::array<Engine::Vector2, 2>)>;

    // Builds one day cell under the grid.
    DayFactory _dayFactory;
    Engine::Vector2 _selectionWinAnimationSize{44, 44};

    void SetData(ICellData& data) override;
    void WillRecycle() override;

    [[nodiscard]] DailyChallengeCalendarMonthViewData* Data() const { return _data; }
    [[nodiscard]] DailyChallengeCupImage* CupImage() const { return _cupImage; }
    [[nodiscard]] DailyChallengeCalendarMonthInfo* MonthInfo() const { return _monthInfo; }
    [[nodiscard]] const std::vector<std::shared_ptr<DailyChallengeCalendarDayAbstractBehaviour>>& Days() const {
        return _days;
    }
    [[nodiscard]] DailyChallengeMonthContentLayoutController* Layout() const { return _layout; }
    [[nodiscard]] const std::vector<Engine::UI::Text*>& ShortDays() const { return _shortDays; }
    // The selected cell; the first cell (stored as the selection) when none is.
    // A month selects the day just completed, else the latest playable day up to today.
    IDailyChallengeCalendarDayBehaviour* SelectedDay();
    [[nodiscard]] Engine::GameObject* SelectionMarker() const { return _selection; }

    Engine::Routine CupAnimation(std::function<void()> onComplete, OpenCupScreen openCupScreen);
    void DisableCupForCupAnimation();
    void EnableCupAfterCupAnimation();
    // Viewport corners of a day's cell (screen pixels over the screen's size on an overlay
    // canvas, through the main camera on a camera canvas), for the star flight.
    [[nodiscard]] std::array<Engine::Vector2, 2> GetDayCorners(const Engine::DateTime& date) const;
    void UpdateDayStateAfterStarAnimation(const Engine::DateTime& date);
    void UnloadCupSprite();

protected:
    void OnDestroy() override;

private:
    void Init();
    void UpdateMonth();
    int UpdateDays(const Engine::DateTime& completedLevelDate);
    void UpdateShortDays();
    void OnCupImageRequiredChanged(bool required);
    void ApplyCupColor();
    void SelectDay(IDailyChallengeCalendarDayBehaviour& day, bool needAnimation);
    void OnDayClick(IDailyChallengeCalendarDayBehaviour& day, bool needSound);

    bool _isInitialized = false;
    bool _isCupAnimation = false;
    DailyChallengeCalendarMonthViewData* _data = nullptr;
    std::vector<std::shared_ptr<DailyChallengeCalendarDayAbstractBehaviour>> _days;
    IDailyChallengeCalendarDayBehaviour* _selectedDay = nullptr;
    std::vector<Engine::UI::Text*> _shortDays;
    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
    std::shared_ptr<DailyChallengeSoundController> _sound;
    std::shared_ptr<DailyChallengeController> _controller;
    DailyChallengeCupImage* _cupImage = nullptr;
    Engine::UI::Image* _cupArea = nullptr;
    DailyChallengeCalendarMonthInfo* _monthInfo = nullptr;
    DailyChallengeMonthContentLayoutController* _layout = nullptr;
    DailyChallengeCalendarRowLayoutController* _row = nullptr;
    Engine::UI::RectTransform* _shortDaysRect = nullptr;
    Engine::UI::RectTransform* _daysRect = nullptr;
    Engine::GameObject* _selection = nullptr;
    std::vector<Core::Subscription> _subscriptions;
    Core::Subscription _requiredChanged;
};

}  // namespace Quillfern::DailyChallenge
