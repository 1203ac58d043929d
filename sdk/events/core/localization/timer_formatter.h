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
//   timer.Initialize(106, 7, "um_d", "um_h", "um_m", "um_s");
//   std::string text;
//   if (!timer.Format(timeLeft, text)) label.SetText(text);
//
// The owner calls Reset when the language changes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/ui/widgets/timer_formatter.h"

namespace Quillfern::Events::Core {

class SubControllerLocalization;

// The UI kit's countdown contract bound to one event's unit texts.
class ITimerFormatter : public Ui::Widgets::ITimerFormatter {
public:
    virtual void Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                            const std::string& keyHours, const std::string& keyMinutes,
                            const std::string& keySeconds) = 0;
};

class TimerFormatter final : public ITimerFormatter {
public:
    TimerFormatter();
    ~TimerFormatter() override;

    // Binds the formatter to one event's texts, through the framework's
    // localization sub-controller (EventsController::Instance), and reads
    // them (Reset). Without a running framework the unit texts come from the
    // app's texts alone.
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                    const std::string& keyHours, const std::string& keyMinutes, const std::string& keySeconds) override;
    // The same with a given sub-controller.
    void Initialize(SubControllerLocalization& localization, std::uint32_t eventType, std::uint32_t eventId,
                    const std::string& keyDays, const std::string& keyHours, const std::string& keyMinutes,
                    const std::string& keySeconds);
    // Forgets the last values and reads direction, digits and the four unit
    // texts again.
    void Reset() override;
    bool Format(Ui::Widgets::TimeLeft timeLeft, std::string& text) override;

private:
    class Units;
    std::unique_ptr<Units> _units;
};

}  // namespace Quillfern::Events::Core
