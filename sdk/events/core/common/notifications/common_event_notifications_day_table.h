#pragma once
// CommonEventNotificationsDayTable: the reminders an event type asks the
// game to schedule in one pass, at most one per calendar day. Each request
// carries a priority number (lower wins): it takes a day that is free or
// held by a higher number, and with `replaceEqual` also one held by the same
// number; the request it displaces leaves the list. The list keeps the
// order in which the surviving requests were put.
//
//   CommonEventNotificationsDayTable table;
//   if (table.CanTake(day, 1)) table.Put(day, 1, request);
//   return table.TakeList();
//
// NotificationClock: the clock-of-day arithmetic the features share. Clock
// values are compared as they are; days are their date parts.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/events/core/event/event_records.h"

namespace Quillfern::Events::Core {

// One kind of reminder: its notification id and the keys of its texts.
struct NotificationKindTexts {
    const char* Id;
    const char* TitleKey;
    const char* TextKey;
};

struct NotificationClock {
    // `day`'s date at hour:minute:00.
    [[nodiscard]] static Engine::DateTime At(const Engine::DateTime& day, int hour, int minute);
    // The hour and minute of `t` are before / after hour:minute (its
    // seconds do not count).
    [[nodiscard]] static bool IsBefore(const Engine::DateTime& t, int hour, int minute);
    [[nodiscard]] static bool IsAfter(const Engine::DateTime& t, int hour, int minute);
    [[nodiscard]] static bool IsSameDay(const Engine::DateTime& a, const Engine::DateTime& b) {
        return a.Date() == b.Date();
    }
    // The start-day reminder's moment: now plus the offset with the seconds
    // dropped, moved up to the earliest time of day; none when that falls on
    // another day or after the latest time of day.
    [[nodiscard]] static std::optional<Engine::DateTime> HourAhead(const Engine::DateTime& now, int hourOffset,
                                                                   int minuteOffset, int minHour, int minMinute,
                                                                   int maxHour, int maxMinute);
    // The unix seconds of the clock value (what the game turns back into
    // the same clock value).
    [[nodiscard]] static std::uint32_t ToUnixSeconds(const Engine::DateTime& t);
};

class CommonEventNotificationsDayTable {
public:
    // The priority of the request held for `day`'s date, if any.
    [[nodiscard]] std::optional<int> PriorityOn(const Engine::DateTime& day) const;
    // A request of `priority` may take `day`.
    [[nodiscard]] bool CanTake(const Engine::DateTime& day, int priority, bool replaceEqual = false) const;
    // Puts the request under `day`'s date, displacing whatever was there,
    // and appends it to the list.
    void Put(const Engine::DateTime& day, int priority, EventNotificationData request);

    [[nodiscard]] std::vector<EventNotificationData> TakeList();

private:
    struct Entry {
        std::int64_t Day;
        int Priority;
        EventNotificationData Request;
    };
    std::vector<Entry> _entries;  // in the order they were put
};

}  // namespace Quillfern::Events::Core
