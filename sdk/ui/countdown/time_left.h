#pragma once
// TimeLeft: a signed span of 100-nanosecond ticks, the resolution of the
// engine's date-time, with the split into days, hours, minutes and seconds.

#include <chrono>
#include <cstdint>

#include "engine/core/date_time.h"

namespace Quillfern::Ui {

using TimeLeft = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// end - now.
[[nodiscard]] inline TimeLeft Between(const Engine::DateTime& now, const Engine::DateTime& end) {
    return TimeLeft(end.Ticks() - now.Ticks());
}

// The components of a span (each truncated toward zero, as the parts of a
// time span are): whole days, the hours 0-23, minutes 0-59, seconds 0-59.
struct TimeParts {
    std::int64_t Days = 0;
    int Hours = 0, Minutes = 0, Seconds = 0;
    static TimeParts Of(TimeLeft span) {
        using namespace std::chrono;
        TimeParts p;
        p.Days = duration_cast<days>(span).count();
        p.Hours = static_cast<int>(duration_cast<hours>(span).count() % 24);
        p.Minutes = static_cast<int>(duration_cast<minutes>(span).count() % 60);
        p.Seconds = static_cast<int>(duration_cast<seconds>(span).count() % 60);
        return p;
    }
};

// The card widgets' names for the same types.
namespace Widgets {
using Ui::Between;
using Ui::TimeLeft;
using Ui::TimeParts;
}  // namespace Widgets

}  // namespace Quillfern::Ui
