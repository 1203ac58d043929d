#pragma once
// The start conditions that wait for a local-clock date-time: DateLocal,
// DateUtc and Days. Each computes its required date-time when it starts,
// reaches at once when QTime::Now is at or after it, and otherwise sets a
// timer on the events timer host. DateLocal and DateUtc offer it as the
// start date once started.

#include <cstdint>
#include <optional>

#include "sdk/events/core/start_conditions/event_start_condition_base.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"

namespace Quillfern::Native {
class IQuillAppInfo;
}

namespace Quillfern::Events::Core {

class EventStartConditionDateBase : public EventStartConditionBase {
public:
    ~EventStartConditionDateBase() override { ReleaseTimer(); }
    [[nodiscard]] const Engine::DateTime& RequiredDateTime() const { return _required; }

protected:
    using EventStartConditionBase::EventStartConditionBase;
    // The date-time the condition waits for, computed at its start;
    // nothing when it can never come.
    virtual std::optional<Engine::DateTime> ComputeRequired() = 0;

    void OnStart() final;
    void OnAbort() final { ReleaseTimer(); }
    void OnReachedCustomLogic() final { ReleaseTimer(); }

private:
    void ReleaseTimer();

    Engine::DateTime _required;
    EventsTimerBehaviour::Timer _timer;
};

// The date kinds of a unix timestamp, which offer their required date-time
// as the start date once started.
class EventStartConditionTimestampBase : public EventStartConditionDateBase {
public:
    bool TryGetStartDate(Engine::DateTime& date) const final;

protected:
    EventStartConditionTimestampBase(std::uint32_t unixTimestamp, std::uint32_t eventType, std::uint32_t eventId)
        : EventStartConditionDateBase(eventType, eventId), _unixTimestamp(unixTimestamp) {}
    std::uint32_t _unixTimestamp;
};

// The timestamp's calendar date and time (in UTC) used unchanged as a local
// date-time: the same wall-clock reading in every time zone.
class EventStartConditionDateLocal final : public EventStartConditionTimestampBase {
public:
    explicit EventStartConditionDateLocal(std::uint32_t unixTimestamp, std::uint32_t eventType = 0,
                                          std::uint32_t eventId = 0)
        : EventStartConditionTimestampBase(unixTimestamp, eventType, eventId) {}

private:
    std::optional<Engine::DateTime> ComputeRequired() override;
};

// The timestamp's instant in local terms: its UTC calendar date and time
// plus the device's offset from UTC (hours and minutes) at the start.
class EventStartConditionDateUtc final : public EventStartConditionTimestampBase {
public:
    explicit EventStartConditionDateUtc(std::uint32_t unixTimestamp, std::uint32_t eventType = 0,
                                        std::uint32_t eventId = 0)
        : EventStartConditionTimestampBase(unixTimestamp, eventType, eventId) {}

private:
    std::optional<Engine::DateTime> ComputeRequired() override;
};

// StartHour o'clock of the install day (in the device's calendar) plus a
// number of days. Without an
// app controller, or for a day past the calendar, it never reaches.
class EventStartConditionDays final : public EventStartConditionDateBase {
public:
    static constexpr int StartHour = 7;

    EventStartConditionDays(std::uint32_t days, Native::IQuillAppInfo* appController, std::uint32_t eventType = 0,
                            std::uint32_t eventId = 0)
        : EventStartConditionDateBase(eventType, eventId), _days(days), _appController(appController) {}

private:
    std::optional<Engine::DateTime> ComputeRequired() override;
    std::uint32_t _days;
    Native::IQuillAppInfo* _appController;
};

}  // namespace Quillfern::Events::Core
