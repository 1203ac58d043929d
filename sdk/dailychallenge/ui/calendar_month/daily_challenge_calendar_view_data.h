/*
 * Carries data between the calendar's owner, its scroll list and its cells. A month is an
 * ICellData: the list asks it for a width and a template id, and the page view gets its days,
 * flags and callbacks from the same object. The constructors copy plain values from the calendar
 * data, while callbacks, ElementWidth and the cup state start empty or at defaults. A month and
 * its days share one colour object through ColorConfig.
 */
#pragma once
// The calendar's view records: a day and a month as the month pages draw
// them, with the callbacks the calendar window and the month page put in,
// the colours all days share, and the scroll list's record interface.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/color.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_month_data.h"
#include "sdk/dailychallenge/core/constants.h"

namespace Quillfern::DailyChallenge {

// The nine colours of the day cells, read from the current theme.
struct DailyChallengeCalendarDayColorConfig {
    Engine::Color ColorProgressBarBackSelected, ColorProgressBarBackDefault, ColorProgressBarSelected,
        ColorProgressBarDefault, ColorDaySelected, ColorDayLocked, ColorDayUnlocked, ColorCalendarBackground,
        TextCalendarDayShort;
    // Overwrites the colours in place. The view records hold the object as const, so the refresh
    // has to come from whoever keeps a non-const pointer to it.
    void UpdateColors();
};

// A declaration is enough, as the callbacks take the cell by reference.
class IDailyChallengeCalendarDayBehaviour;

struct DailyChallengeCalendarDayViewData {
    using Cell = IDailyChallengeCalendarDayBehaviour;
    DailyChallengeCalendarDayViewData(const DailyChallengeCalendarDayData& day,
                                      std::shared_ptr<const DailyChallengeCalendarDayColorConfig> colors)
        : Date(day.Date),
          MonthDate(day.MonthDate),
          Progress(day.Progress),
          IgnoreProgressForAnimation(day.IgnoreProgressForAnimation),
          ColorConfig(std::move(colors)) {}

    Engine::DateTime Date;
    Engine::DateTime MonthDate;
    float Progress = 0;
    bool IgnoreProgressForAnimation = false;
    // These three stay empty after construction. Calling an empty std::function throws
    // std::bad_function_call, so assign them before use or test them first.
    std::function<void(Cell&, bool needSound)> OnClick;
    std::function<void(Cell&, bool needAnimation)> OnUpdateSelection;
    std::function<bool()> IsSubscribe;
    std::shared_ptr<const DailyChallengeCalendarDayColorConfig> ColorConfig;

    // Compares with a tolerance because Progress is a float. The distance counts on both sides of
    // 1: exactly 1 gives 0 and passes, while a value Epsilon or more above 1 is not complete.
    [[nodiscard]] bool IsComplete() const { return std::abs(1 - Progress) < Constants::Epsilon; }
};

// A record of the calendar's recycling list.
class ICellData {
public:
    virtual ~ICellData() = default;
    [[nodiscard]] virtual float GetCellSize() const = 0;
    // Key into the controller's factories and view pools; an id without a factory makes the lookup
    // there throw.
    [[nodiscard]] virtual int GetTemplateId() const = 0;
};

enum class DailyChallengeScrollCellType { CalendarMonth = 1 };

// (topContentSize, bottomContentSize, positionY)
using DailyChallengeUpdateLayout = std::function<void(float, float, float)>;

class DailyChallengeCalendarMonthViewData : public ICellData {
public:
    DailyChallengeCalendarMonthViewData(const DailyChallengeCalendarMonthData& month,
                                        std::shared_ptr<const DailyChallengeCalendarDayColorConfig> colors);

    // The width is 0 until ElementWidth is set. The controller sizes a view at the moment it takes
    // it for a page, so the width has to be known before the list loads.
    [[nodiscard]] float GetCellSize() const override { return ElementWidth; }
    [[nodiscard]] int GetTemplateId() const override {
        return static_cast<int>(DailyChallengeScrollCellType::CalendarMonth);
    }

    [[nodiscard]] bool CupImageRequired() const { return _cupImageRequired; }
    void SetCupImageRequired(bool value);

    uint32_t MonthDateUnix = 0;
    Engine::DateTime MonthDate;  // day 1, 00:00
    std::vector<DailyChallengeCalendarDayViewData> Days;
    float ElementWidth = 0;
    std::function<bool()> IsSubscribe;
    Engine::DateTime CompletedLevelDate;  // the earliest date when none
    std::function<void(const Engine::DateTime&, DailyChallengeToastType)> ToastRequest;
    std::function<void(const Engine::DateTime&, bool state, bool immediate)> CupImageStateChanged;
    bool CupImageState = false;
    Core::Event<bool> OnCupImageRequiredChanged;
    DailyChallengeUpdateLayout UpdateLayout;
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    bool IsCompletedAllAvailableDays = false;
    int FirstDayOfWeek = 0;
    std::shared_ptr<const DailyChallengeCalendarDayColorConfig> ColorConfig;

private:
    // Private so that a change goes through SetCupImageRequired and raises the event.
    bool _cupImageRequired = false;
};

}  // namespace Quillfern::DailyChallenge
