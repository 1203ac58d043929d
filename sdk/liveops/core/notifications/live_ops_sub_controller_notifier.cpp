/*
 * The notifier reads the current event into a plain input struct, and ComputeNotifications turns
 * that into a schedule without touching the clock or the event. Each row of a fixed table is
 * filtered by state, given a time, and added to a list that holds one notification per moment.
 * Conditions are applied only after those clashes are settled, so a row that fails its condition
 * can still push out a weaker one.
 */
#include "sdk/liveops/core/notifications/live_ops_sub_controller_notifier.h"

#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/net/qfr/qfr_format.h"

namespace LiveOps {

namespace {

using Localization::LiveOpsLKeys;

constexpr std::int64_t SecondsPerDay = 86400;

// The title key supplies both the shown title and the notification's id; a higher priority wins a
// shared slot.
struct Kind {
    LiveOpsLKeys Title;
    LiveOpsLKeys Body;
    int Priority;
};

// 18:58:00 on the calendar day of start + days; none when it is already past
// or after the finish.
std::optional<Engine::DateTime> ShowTime(const NotificationInputs& in, int days) {
    // Date() drops the time of day, so a start on 1 December at 07:00 with days = 2 gives 3
    // December at 18:58. days may be negative for short events.
    const std::int64_t ticks = in.Start.Date().Ticks() + days * Engine::DateTime::TicksPerDay +
                               (18 * 3600 + 58 * 60) * Engine::DateTime::TicksPerSecond;
    // The range is tested on raw ticks before a DateTime is built from them.
    if (ticks < 0 || ticks > Engine::DateTime::MaxTicks) return std::nullopt;
    const Engine::DateTime time(ticks, in.Start.Kind());
    // Both ends are inclusive: a time equal to now or to the finish is kept.
    if (in.Now.Ticks() > time.Ticks() || time.Ticks() > in.Finish.Ticks()) return std::nullopt;
    return time;
}

// Keeps at most one entry per show time. A stronger item replaces the old one in place, and on
// equal priority the earlier entry stays. Condition is ignored here.
void Add(std::vector<NotificationData>& list, NotificationData item) {
    for (auto& entry : list) {
        if (entry.TimeToShow.Ticks() != item.TimeToShow.Ticks()) continue;
        if (item.Priority > entry.Priority) entry = std::move(item);
        return;
    }
    list.push_back(std::move(item));
}

}  // namespace

std::vector<NotificationData> ComputeNotifications(const NotificationInputs& in,
                                                   const NotificationTranslator& translate) {
    // Integer division drops a partial day, so 3.9 days count as 3.
    const int days = static_cast<int>(in.DurationSeconds / SecondsPerDay);
    const bool started = in.State == LiveOpsEventState::Started;
    const bool startedLocal = started && !in.IsUniversal;
    // The two flags act at different moments. A row without onlyWhen never takes a slot; a row
    // whose condition is false takes its slot and is removed at the end.
    struct Row {
        Kind kind;
        int day;
        bool onlyWhen;
        bool condition;
    };
    // Priorities fall from row to row, so whichever row reaches a slot first keeps it. For three
    // days the offsets are 0, 2, 1, 0 and -2: 3 days left meets the start on day 0 and loses, and
    // the last row falls before the start day. In the Idle state the start's condition holds even
    // if the screen was opened.
    const Row rows[] = {
        {{LiveOpsLKeys::liveops_notiffication_start_title, LiveOpsLKeys::liveops_notiffication_start_body, 5},
         0,
         true,
         in.State == LiveOpsEventState::Idle || !in.ScreenOpened},
        {{LiveOpsLKeys::liveops_notiffication_1dayleft_title, LiveOpsLKeys::liveops_notiffication_1dayleft_body, 4},
         days - 1,
         started,
         in.HasDoneLevels},
        {{LiveOpsLKeys::liveops_notiffication_day_2_title, LiveOpsLKeys::liveops_notiffication_day_2_body, 3},
         1,
         startedLocal,
         true},
        {{LiveOpsLKeys::liveops_notiffication_3daysleft_title, LiveOpsLKeys::liveops_notiffication_3daysleft_body, 2},
         days - 3,
         startedLocal,
         true},
        {{LiveOpsLKeys::liveops_notiffication_5daysleft_title, LiveOpsLKeys::liveops_notiffication_5daysleft_body, 1},
         days - 5,
         startedLocal,
         true},
    };
    std::vector<NotificationData> list;
    list.reserve(5);
    for (const auto& row : rows) {
        if (!row.onlyWhen) continue;
        const auto time = ShowTime(in, row.day);
        if (!time) continue;
        NotificationData item;
        const std::string titleKey = Localization::KeyName(row.kind.Title);
        // Hashing the key name instead of the translated title keeps the id the same in every
        // language.
        item.Id = Quillfern::QFR::HashValue::Hash(std::string_view(titleKey));
        // Without a translator the texts stay empty, but the schedule is still computed.
        item.Title = translate ? translate(row.kind.Title) : std::string();
        item.Text = translate ? translate(row.kind.Body) : std::string();
        item.TimeToShow = *time;
        item.Priority = row.kind.Priority;
        item.Condition = row.condition;
        Add(list, std::move(item));
    }
    // Must come after the loop. In a two-day event with no level done, 1 day left takes day 1 from
    // day 2 and is then erased, leaving that day empty; filtering earlier would let day 2 through.
    std::erase_if(list, [](const NotificationData& n) { return !n.Condition; });
    return list;
}

// No value means the schedule could not be worked out; an empty list means it was, and nothing is
// due. The enabled check comes first, so the event callback is not called while disabled.
std::optional<std::vector<NotificationData>> LiveOpsSubControllerNotifier::GetNotifications() {
    if (!IsEnabled() || !_currentEvent) return std::nullopt;
    const LiveOpsEvent* event = _currentEvent();
    // Each test guards the next: the event must exist before it is queried, and PackagesValidation
    // must be non-null before its localization flag is read.
    if (!event || !event->IsEventInitialized() || !event->PackagesValidation ||
        !event->PackagesValidation->IsPackageValidLocalization)
        return std::nullopt;
    const auto& progress = event->Progress();
    // These members change only once all the checks have passed; after an early return they keep
    // the values of the last successful call.
    _now = LiveOpsTimeManager::Now();
    _start = LiveOpsTimeManager::FromLiveopsLong(progress.StartTimeLong);
    _finish = LiveOpsTimeManager::FromLiveopsLong(progress.FinishTimeLong);
    NotificationInputs inputs;
    inputs.Now = _now;
    inputs.Start = _start;
    inputs.Finish = _finish;
    // The day count comes from the configuration, while the finish that cuts off late times comes
    // from the saved progress.
    inputs.DurationSeconds = event->Config().duration;
    inputs.State = event->State();
    inputs.IsUniversal = event->IsUniversal();
    inputs.ScreenOpened = event->IsCustomValue(LiveOpsEventProgress::GeScreen);
    inputs.HasDoneLevels = event->IsCustomValue(LiveOpsEventProgress::HasDoneLevels);
    return ComputeNotifications(
        inputs, [](Localization::LiveOpsLKeys key) { return Localization::LiveOpsLocalization::GetTranslation(key); });
}

}  // namespace LiveOps
