/*
 * Holds at most one reminder per calendar day and does the clock arithmetic for choosing reminder
 * times. A feature asks CanTake, stores the request with Put and ends the pass with TakeList,
 * which empties the table. Put does not compare priorities itself, so the order of those calls
 * matters.
 */
#include "sdk/events/core/common/notifications/common_event_notifications_day_table.h"

#include <algorithm>

#include "sdk/core/extensions/date_time_ext.h"

namespace Quillfern::Events::Core {

namespace {

// The number of the date's day, so 00:05 and 23:50 of one date give the same key.
std::int64_t DayKey(const Engine::DateTime& t) {
    return t.Date().Ticks() / Engine::DateTime::TicksPerDay;
}

// The minute of the day of `t` against hour:minute.
int CompareTimeOfDay(const Engine::DateTime& t, int hour, int minute) {
    const int own = t.Hour() * 60 + t.Minute();
    const int other = hour * 60 + minute;
    return own < other ? -1 : (own > other ? 1 : 0);
}

}  // namespace

// Hours past 23 and minutes past 59 carry over: 12:65 gives 13:05, and 24:20 gives 00:20 of the
// next day.
Engine::DateTime NotificationClock::At(const Engine::DateTime& day, int hour, int minute) {
    return day.Date().AddSeconds(hour * 3600.0 + minute * 60.0);
}

bool NotificationClock::IsBefore(const Engine::DateTime& t, int hour, int minute) {
    return CompareTimeOfDay(t, hour, minute) < 0;
}

bool NotificationClock::IsAfter(const Engine::DateTime& t, int hour, int minute) {
    return CompareTimeOfDay(t, hour, minute) > 0;
}

std::optional<Engine::DateTime> NotificationClock::HourAhead(const Engine::DateTime& now, int hourOffset,
                                                             int minuteOffset, int minHour, int minMinute, int maxHour,
                                                             int maxMinute) {
    auto moment = At(now, now.Hour() + hourOffset, now.Minute() + minuteOffset);
    // An offset that runs past midnight is caught here: at 23:20 with one hour ahead, At gives
    // 00:20 tomorrow, so there is no reminder.
    if (!IsSameDay(moment, now)) return std::nullopt;
    if (IsBefore(moment, minHour, minMinute)) moment = At(now, minHour, minMinute);
    // With a zero offset, 10:15:40 becomes 10:15:00, which is already past and gives none. A
    // moment exactly at the latest minute is kept.
    if (moment <= now || IsAfter(moment, maxHour, maxMinute)) return std::nullopt;
    return moment;
}

std::uint32_t NotificationClock::ToUnixSeconds(const Engine::DateTime& t) {
    return Extensions::SystemDateTimeUnixExt::ToUnixTimestamp(t);
}

std::optional<int> CommonEventNotificationsDayTable::PriorityOn(const Engine::DateTime& day) const {
    const auto key = DayKey(day);
    const auto found = std::find_if(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.Day == key; });
    if (found == _entries.end()) return std::nullopt;
    return found->Priority;
}

bool CommonEventNotificationsDayTable::CanTake(const Engine::DateTime& day, int priority, bool replaceEqual) const {
    const auto held = PriorityOn(day);
    return !held.has_value() || *held > priority || (replaceEqual && *held == priority);
}

void CommonEventNotificationsDayTable::Put(const Engine::DateTime& day, int priority, EventNotificationData request) {
    const auto key = DayKey(day);
    // Erasing first keeps one entry per day, which PriorityOn relies on when it stops at the first
    // match. A replaced day moves to the end of the list.
    std::erase_if(_entries, [key](const Entry& e) { return e.Day == key; });
    _entries.push_back({key, priority, std::move(request)});
}

std::vector<EventNotificationData> CommonEventNotificationsDayTable::TakeList() {
    std::vector<EventNotificationData> list;
    list.reserve(_entries.size());
    for (auto& entry : _entries) list.push_back(std::move(entry.Request));
    _entries.clear();
    return list;
}

}  // namespace Quillfern::Events::Core
