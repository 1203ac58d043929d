/*
 * Builds the list of local reminders from the quest events that are Active and can show their full
 * UI. GetNotifications creates one day table and hands it through TryCreateEventNotifications to
 * the three Try methods, so reminders of different events compete for the same days. Each Try
 * method works out a fire time, drops it if it does not fit, asks the table whether the day can be
 * taken, and leaves texts and storing to Add.
 */
#include "sdk/events/types/quest/controller/bramblerun_feature_notifications.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using Core::NotificationClock;
using N = Constants::Notifications;

// By priority, in the order of the enumeration.
constexpr Core::NotificationKindTexts Kinds[] = {
    {BramblerunFeatureNotifications::StartId, "um_bramble_notiffication_1d_title", "um_bramble_notiffication_1d_body"},
    {BramblerunFeatureNotifications::DayLastId, "um_bramble_notiffication_1l_title",
     "um_bramble_notiffication_1l_body"},
    {BramblerunFeatureNotifications::NextTryId, "um_bramble_notiffication_next_try_title",
     "um_bramble_notiffication_next_try_body"},
};

}  // namespace

std::optional<std::vector<Core::EventNotificationData>> BramblerunFeatureNotifications::GetNotifications() {
    // No events gives nullopt, while events that yield no reminder give an empty list; the caller
    // can tell the two apart.
    if (_controller.Processor.Events().empty()) return std::nullopt;
    Core::CommonEventNotificationsDayTable days;
    for (const auto& event : _controller.Processor.Events()) {
        if (event->IsTerminated() || event->StateController().IsTerminatedInternally() ||
            event->GeneralState() != BramblerunGeneralState::Active || !event->IsCanShowFullUi()) {
            continue;
        }
        TryCreateEventNotifications(*event, days);
    }
    return days.TakeList();
}

void BramblerunFeatureNotifications::TryCreateEventNotifications(BramblerunEvent& event,
                                                                 Core::CommonEventNotificationsDayTable& days) {
    // The clock is read once per event, so the three kinds compare against the same Now.
    const Times times{Quillfern::Core::QTime::Now(), Core::DateTimeExt::FromUnixTimestamp(event.StartDate()),
                      Core::DateTimeExt::FromUnixTimestamp(event.FinishDate())};
    TryStart(event, times, days);
    TryDayLast(event, times, days);
    TryNextTry(event, times, days);
}

void BramblerunFeatureNotifications::TryStart(BramblerunEvent& event, const Times& times,
                                              Core::CommonEventNotificationsDayTable& days) {
    const auto* meta = event.MetaData();
    if (meta == nullptr || meta->HasFlag(BramblerunEventFlags::ScreenShown)) return;
    const auto day = times.Start.Date();
    // Only the calendar day counts: an event that started at 09:00 still qualifies at 18:00, but
    // not on the next day.
    if (!NotificationClock::IsSameDay(day, times.Now)) return;
    if (!days.CanTake(day, static_cast<int>(Priority::Start))) return;
    const auto t = NotificationClock::HourAhead(times.Now, N::StartHourOffset, N::StartMinuteOffset, N::StartMinHour,
                                                N::StartMinMinute, N::StartMaxHour, N::StartMaxMinute);
    // Without a value no fire time fits the allowed hours, and the start reminder is dropped
    // rather than moved to another day.
    if (!t) return;
    Add(event, Priority::Start, day, *t, days);
}

void BramblerunFeatureNotifications::TryDayLast(BramblerunEvent& event, const Times& times,
                                                Core::CommonEventNotificationsDayTable& days) {
    const auto finishDay = times.Finish.Date();
    auto t = NotificationClock::At(finishDay, N::LastDayHour, N::LastDayMinute);
    // With a finish at 09:00 on the 12th, 10:30 that day would come too late, so the reminder
    // moves to 10:30 on the 11th. A finish at 18:00 keeps 10:30 on the 12th.
    if (t >= times.Finish) t = t.AddDays(-1);
    // Stepping back a day can land before the start of a short event or in the past, so this check
    // must follow the step.
    if (t <= times.Now || t <= times.Start) return;
    if (!days.CanTake(finishDay, static_cast<int>(Priority::DayLast))) return;
    Add(event, Priority::DayLast, finishDay, t, days);
}

void BramblerunFeatureNotifications::TryNextTry(BramblerunEvent& event, const Times& times,
                                                Core::CommonEventNotificationsDayTable& days) {
    auto& timer = event.NextTryTimer();
    if (!timer.IsInNextTryTimeout()) return;
    auto t =
        timer.GetNextTryTimeoutFinishDate().AddSeconds(N::NextTryHourOffset * 3600.0 + N::NextTryMinuteOffset * 60.0);
    auto day = t.Date();
    if (t >= times.Finish) return;
    // A wait ending at 03:00 gives 03:01, which is raised to 08:30 on the same day.
    if (NotificationClock::IsBefore(t, N::NextTryMinHour, N::NextTryMinMinute)) {
        t = NotificationClock::At(day, N::NextTryMinHour, N::NextTryMinMinute);
    }
    if (t <= times.Now) return;
    // A wait ending at 21:30 gives 21:31, which becomes 08:30 on the next day. day moves together
    // with t, so the table entry is made for the day on which the reminder fires.
    if (NotificationClock::IsAfter(t, N::NextTryMaxHour, N::NextTryMaxMinute)) {
        day = day.AddDays(1);
        t = NotificationClock::At(day, N::NextTryMinHour, N::NextTryMinMinute);
    }
    // Both shifts above make t later, so the earlier comparison with the finish is not enough and
    // the final time is tested again.
    if (t > times.Finish) return;
    if (!days.CanTake(day, static_cast<int>(Priority::NextTry), true)) return;
    Add(event, Priority::NextTry, day, t, days);
}

void BramblerunFeatureNotifications::Add(BramblerunEvent& event, Priority priority, const Engine::DateTime& day,
                                         const Engine::DateTime& fireTime,
                                         Core::CommonEventNotificationsDayTable& days) {
    // The priority is used as an unchecked index, so a new Priority value needs an entry at the
    // same position in Kinds.
    const auto& kind = Kinds[static_cast<int>(priority)];
    auto [title, text] = _controller.Localization.GetNotification(kind.TitleKey, kind.TextKey, event.EventId());
    // A reminder without its texts would show the player a blank notification.
    if (!title || !text) return;
    // The day is filled only now, after the texts were found. An event without texts therefore
    // leaves the day open for another reminder.
    days.Put(day, static_cast<int>(priority),
             Core::EventNotificationData(kind.Id, NotificationClock::ToUnixSeconds(fireTime), std::move(*title),
                                         std::move(*text), Constants::Common::EventTypeId, event.EventId()));
}

}  // namespace Quillfern::Events::Bramblerun
