/*
 * Copies a month record into the form the month page draws, and refreshes the shared day colours
 * from the theme. Building a month builds its days too, in the record's order, and hands them the
 * same colour object, so a later UpdateColors on that object reaches existing days without
 * rebuilding them.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"

#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"

namespace Quillfern::DailyChallenge {
namespace {

Engine::Color ThemeColor(const char* key) {
    return ThemedParts::Color(key);
}

}  // namespace

void DailyChallengeCalendarDayColorConfig::UpdateColors() {
    ColorProgressBarBackSelected = ThemeColor("calendar_day_progress_bar_back_selected");
    ColorProgressBarBackDefault = ThemeColor("calendar_day_progress_bar_back_default");
    ColorProgressBarSelected = ThemeColor("calendar_day_progress_bar_select");
    ColorProgressBarDefault = ThemeColor("calendar_day_progress_bar_default");
    ColorDaySelected = ThemeColor("text_calendar_day_selected");
    ColorDayLocked = ThemeColor("text_calendar_day_locked");
    ColorDayUnlocked = ThemeColor("text_calendar_day_unlocked");
    ColorCalendarBackground = ThemeColor("back_calendar_month");
    TextCalendarDayShort = ThemeColor("text_calendar_day_short");
}

// A date inside the month is brought back to day 1: 15 March becomes 1 March. ElementWidth and the
// callbacks keep their defaults for the owner to fill.
DailyChallengeCalendarMonthViewData::DailyChallengeCalendarMonthViewData(
    const DailyChallengeCalendarMonthData& month, std::shared_ptr<const DailyChallengeCalendarDayColorConfig> colors)
    : MonthDateUnix(month.MonthDateUnix),
      MonthDate(month.MonthDate.Day() == 1 ? month.MonthDate
                                           : Engine::DateTime(month.MonthDate.Year(), month.MonthDate.Month(), 1)),
      IsAwardReceived(month.IsAwardReceived),
      IsCompletedMonth(month.IsCompletedMonth),
      IsCompletedAllAvailableDays(month.IsCompletedAllAvailableDays),
      FirstDayOfWeek(month.FirstDayOfWeek),
      ColorConfig(std::move(colors)) {
    Days.reserve(month.Days.size());
    // `colors` was moved from above and is null by now, so the days take the member.
    for (const auto& day : month.Days) Days.emplace_back(day, ColorConfig);
}

void DailyChallengeCalendarMonthViewData::SetCupImageRequired(bool value) {
    // Listeners hear of real changes alone; the field is set before the event, so
    // CupImageRequired() already agrees with the raised value.
    if (value == _cupImageRequired) return;
    _cupImageRequired = value;
    OnCupImageRequiredChanged.Raise(value);
}

}  // namespace Quillfern::DailyChallenge
