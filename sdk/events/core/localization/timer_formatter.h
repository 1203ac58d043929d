#pragma once
// TimerFormatter: the two-unit countdown text of an event's widgets ("3d 04h",
// "59m 59s"), with the unit texts taken from the event's own texts (the app's
// main texts as fallback) and the current language's direction and digits.
// The rule is the UI kit's countdown formatter's: from a whole day left the
// days and hours, from a whole hour the hours and minutes, else the minutes
// and seconds; a second call that would show the same answers true with an
// empty text; a negative time answers false with an empty text.
//
//   TimerFormatter timer;
//   timer.Initialize(localization, 106, 7, "um_d", "um_h", "um_m", "um_s");
//   std::string text;
//   if (!timer.Format(timeLeft, text)) label.SetText(text);
//
// The owner calls Reset when the language changes. Main thread only.

#include <cstdint>
#include <string>

#include "sdk/ui/widgets/timer_formatter.h"

namespace Quillfern::Events::Core {

class SubControllerLocalization;

class TimerFormatter final : public Ui::Widgets::TimerFormatter {
public:
    TimerFormatter() : Ui::Widgets::TimerFormatter({}, {}, {}, {}) {}

    // Binds the formatter to one event's texts, through the framework's
    // localization sub-controller (EventsController::Instance), and reads
    // them (Reset). Without a running framework the unit texts come from the
    // app's texts alone.
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                    std::string keyMinutes, std::string keySeconds);
    // The same with a given sub-controller.
    void Initialize(SubControllerLocalization& localization, std::uint32_t eventType, std::uint32_t eventId,
                    std::string keyDays, std::string keyHours, std::string keyMinutes, std::string keySeconds);
    // Forgets the last values and reads direction, digits and the four unit
    // texts again.
    void Reset() override;

private:
    SubControllerLocalization* _eventLocalization = nullptr;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
};

}  // namespace Quillfern::Events::Core
