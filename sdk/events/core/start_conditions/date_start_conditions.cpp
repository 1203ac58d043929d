/*
 * Turns each kind's parameter into a local date-time and waits for it. The shared OnStart asks
 * ComputeRequired, then either reaches at once or leaves a timer that calls OnReached; reaching,
 * aborting and destruction all release that timer.
 */
#include "sdk/events/core/start_conditions/date_start_conditions.h"

#include <stdexcept>

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Events::Core {

namespace {
constexpr std::int64_t TicksPerMinute = 60 * Engine::DateTime::TicksPerSecond;
}

void EventStartConditionDateBase::OnStart() {
    const auto required = ComputeRequired();
    if (!required) return;
    // Stored before the comparison, so the start date is also right for a condition that reaches
    // at once.
    _required = *required;
    if (Quillfern::Core::QTime::Now() >= _required) {
        OnReached();
        return;
    }
    if (auto host = EventsTimerBehaviour::Instance()) {
        _timer = host->SetupTimer(
            _required, [this] { OnReached(); }, this);
    }
}

void EventStartConditionDateBase::ReleaseTimer() {
    if (!_timer) return;
    if (auto host = EventsTimerBehaviour::Existing()) host->StopTimer(_timer);
    // Emptied so that a later release, such as the destructor's after reaching, does nothing.
    _timer.reset();
}

bool EventStartConditionTimestampBase::TryGetStartDate(Engine::DateTime& date) const {
    if (!IsStarted()) return EventStartConditionBase::TryGetStartDate(date);
    date = RequiredDateTime();
    return true;
}

std::optional<Engine::DateTime> EventStartConditionDateLocal::ComputeRequired() {
    return DateTimeExt::FromUnixTimestamp(_unixTimestamp);
}

std::optional<Engine::DateTime> EventStartConditionDateUtc::ComputeRequired() {
    // The offset of one instant, in whole minutes.
    const auto utc = Quillfern::Core::QTime::UtcNow();
    // Dividing and multiplying back drops seconds. At +05:30 the offset is 330 minutes, so a
    // timestamp of 12:00 UTC is due at 17:30 local time.
    const auto offset = (utc.ToLocalTime().Ticks() - utc.Ticks()) / TicksPerMinute * TicksPerMinute;
    return DateTimeExt::FromUnixTimestamp(_unixTimestamp).AddTicks(offset);
}

std::optional<Engine::DateTime> EventStartConditionDays::ComputeRequired() {
    if (_appController == nullptr) return std::nullopt;
    try {
        // The install day of the device's calendar, as the clock it is compared with is local (a
        // UTC install date is converted; a local one stays).
        const auto installed = _appController->InstallDate().ToLocalTime();
        // Date drops the time of day: an install on day 1 at 22:15 with _days 2 is due on day 3 at
        // 07:00.
        return installed.Date().AddTicks(StartHour * 60 * TicksPerMinute).AddDays(_days);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace Quillfern::Events::Core
