/*
 * Turns the running events into reminder data. GetNotifications builds a fresh day table on each
 * call, offers it the start reminder and then the day reminders of each eligible event, and
 * returns what the table holds at the end. TryStart and TryDay work out the day and the moment and
 * ask the table whether the kind may have that day; Add then looks up the texts and does the
 * actual Put.
 */
#include "sdk/events/types/preparation/controller/preparation_event_feature_notifications.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {

using Events::Core::NotificationClock;
using Kind = PreparationEventFeatureNotifications::Kind;
using Clock = PreparationEventFeatureNotifications::Clock;

// By kind, in the order of the enumeration.
using Texts = Clock;
// Add uses the Kind value as the index, so a new kind needs its row at the matching position: Day2
// is 2 and reads the third row.
constexpr Events::Core::NotificationKindTexts KindsTexts[] = {
    {Texts::EventStart::Id, Texts::EventStart::Title, Texts::EventStart::Text},
    {Texts::EventDayLast::Id, Texts::EventDayLast::Title, Texts::EventDayLast::Text},
    {Texts::EventDay2::Id, Texts::EventDay2::Title, Texts::EventDay2::Text},
    {Texts::EventDayUntil3::Id, Texts::EventDayUntil3::Title, Texts::EventDayUntil3::Text},
    {Texts::EventDayUntil5::Id, Texts::EventDayUntil5::Title, Texts::EventDayUntil5::Text},
};

}  // namespace

std::optional<std::vector<Events::Core::EventNotificationData>>
PreparationEventFeatureNotifications::GetNotifications() {
    const auto& events = Controller().Processor.Events();
    if (events.empty()) return std::nullopt;
    Events::Core::CommonEventNotificationsDayTable days;
    for (const auto& event : events) {
        if (event == nullptr || !IsEligible(*event)) continue;
        const Times times{Quillfern::Core::QTime::Now(),
                          Events::Core::DateTimeExt::FromUnixTimestamp(event->EventData().StartTime()),
                          Events::Core::DateTimeExt::FromUnixTimestamp(event->EventData().FinishTime())};
        TryStart(*event, times, days);
        for (const auto kind : {Kind::DayLast, Kind::Day2, Kind::DayUntil3, Kind::DayUntil5}) {
            TryDay(*event, kind, times, days);
        }
    }
    return days.TakeList();
}

bool PreparationEventFeatureNotifications::IsEligible(const PreparationEvent& event) {
    const auto* finish = event.FinishStrategy();
    // The null test on finish must stay ahead of IsFinishedByTime. A won event gets no reminders
    // even if it stays in the list until its finish time.
    return event.GetSegmentBalance() != nullptr && event.Packages().IdResourcesAndLevelsLoaded() &&
           event.Packages().IsBannerLoaded() && !event.IsRemoved() && finish != nullptr &&
           !finish->IsFinishedByTime() && !event.IsWin();
}

void PreparationEventFeatureNotifications::TryStart(const PreparationEvent& event, const Times& times,
                                                    Events::Core::CommonEventNotificationsDayTable& days) {
    if (event.EventData().IsEventScreenShown()) return;
    const auto today = times.Now.Date();
    if (!NotificationClock::IsSameDay(times.Start, today)) return;
    if (!days.CanTake(today, static_cast<int>(Kind::Start))) return;
    // Counted from now and not from the start, so a later call can give a later moment; without a
    // moment there is no start reminder.
    const auto moment = NotificationClock::HourAhead(times.Now, Clock::HourOffset, Clock::MinuteOffset, Clock::MinHour,
                                                     Clock::MinMinute, Clock::MaxHour, Clock::MaxMinute);
    if (!moment) return;
    Add(event, Kind::Start, today, *moment, days);
}

void PreparationEventFeatureNotifications::TryDay(const PreparationEvent& event, Kind kind, const Times& times,
                                                  Events::Core::CommonEventNotificationsDayTable& days) {
    // L: the day of the last 17:58 before the finish moment.
    auto last = times.Finish.Date();
    // Finish on the 10th at 12:00 gives the 9th, at 20:00 the 10th; DayUntil3 is then the 6th or
    // the 7th.
    if (!NotificationClock::IsAfter(times.Finish, Clock::Hour, Clock::Minute)) last = last.AddDays(-1);
    Engine::DateTime day;
    switch (kind) {
        case Kind::DayLast:
            day = last;
            break;
        // Can be the same day as DayLast: start on the 1st, finish on the 2nd at 20:00. DayLast,
        // number 1, then wins over Day2, number 2.
        case Kind::Day2:
            day = times.Start.Date().AddDays(1);
            break;
        case Kind::DayUntil3:
            day = last.AddDays(-3);
            break;
        case Kind::DayUntil5:
            day = last.AddDays(-5);
            break;
        case Kind::Start:
            return;
    }
    const auto moment = NotificationClock::At(day, Clock::Hour, Clock::Minute);
    // Drops days that fall outside the event or are already past: with the start on the 5th and
    // last on the 7th, DayUntil5 gives the 2nd. A moment equal to a limit is kept.
    if (moment < times.Now || moment < times.Start || moment > times.Finish) return;
    if (!days.CanTake(day, static_cast<int>(kind))) return;
    Add(event, kind, day, moment, days);
}

void PreparationEventFeatureNotifications::Add(const PreparationEvent& event, Kind kind, const Engine::DateTime& day,
                                               const Engine::DateTime& moment,
                                               Events::Core::CommonEventNotificationsDayTable& days) {
    // The cast gives null for a missing controller as well as for another type, and the reminder
    // is dropped.
    auto* texts = dynamic_cast<Events::Core::SubControllerLocalization*>(Controller().Localization());
    if (texts == nullptr) return;
    const auto& kindTexts = KindsTexts[static_cast<int>(kind)];
    auto title = texts->GetTranslation(kindTexts.TitleKey, Constants::Common::TypeId, event.EventId(), false, false);
    auto text = texts->GetTranslation(kindTexts.TextKey, Constants::Common::TypeId, event.EventId(), false, false);
    // A reminder without its texts would show the player a blank notification.
    if (!title || title->empty() || !text || text->empty()) return;
    // Put comes after the text check, so a reminder without texts never takes the day from another
    // event.
    days.Put(
        day, static_cast<int>(kind),
        Events::Core::EventNotificationData(kindTexts.Id, NotificationClock::ToUnixSeconds(moment), std::move(*title),
                                            std::move(*text), Constants::Common::TypeId, event.EventId()));
}

}  // namespace Quillfern::Event::Preparation
