#pragma once
// One start condition of an event: new, started (watching), reached (final),
// or started and aborted (never reaches; a new condition is built instead).

#include <cstdint>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"

namespace Quillfern::Events::Core {

// The kinds of start condition and their parameter.
enum class EventConditionType : std::uint32_t {
    DateLocal = 1,            // unix seconds, read as a local calendar date and time
    DateUtc = 2,              // unix seconds, the instant
    Levels = 3,               // completed ordinary games
    Sessions = 4,             // the app's session number
    Tutorial = 5,             // ignored: the tutorial is completed
    Days = 6,                 // days after the install day, at StartHour
    ImpossibleToLaunch = 100  // ignored: never
};

class IEventStartCondition {
public:
    virtual ~IEventStartCondition() = default;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    [[nodiscard]] virtual bool IsReached() const = 0;
    // Raised once, when the condition is reached (also inside Start).
    virtual Quillfern::Core::Event<>& Reached() = 0;
    virtual void Start() = 0;
    virtual void Abort() = 0;
    // The start date the condition offers, once started; false with the
    // earliest date-time when it offers none.
    virtual bool TryGetStartDate(Engine::DateTime& date) const = 0;
};

}  // namespace Quillfern::Events::Core
