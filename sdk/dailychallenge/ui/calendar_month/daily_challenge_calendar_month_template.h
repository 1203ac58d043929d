#pragma once
// The template builders of a calendar month page and its day cells,
// which the calendar window's list calls for every view it makes (in the
// app and in the tests). Colours come only from theme keys.

#include <memory>

namespace Engine {
class GameObject;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeCalendarDayImageBehaviour;
class DailyChallengeCalendarDayProgressBar;
class DailyChallengeCalendarDayStarBehaviour;
class DailyChallengeCalendarMonthBehaviour;

inline constexpr float CalendarDayCellSize = 34;

std::shared_ptr<DailyChallengeCalendarDayStarBehaviour> BuildDailyChallengeStarDay(Engine::GameObject& parent);
std::shared_ptr<DailyChallengeCalendarDayImageBehaviour> BuildDailyChallengeImageDay(Engine::GameObject& parent);
// A day's progress ring ("ProgressBar", hidden) under the cell.
std::shared_ptr<DailyChallengeCalendarDayProgressBar> BuildDailyChallengeDayRing(Engine::GameObject& cell);
// The month page; its cells are pictures when the module's settings say so.
std::shared_ptr<DailyChallengeCalendarMonthBehaviour> BuildDailyChallengeCalendarMonth(Engine::GameObject& parent);

}  // namespace Quillfern::DailyChallenge
