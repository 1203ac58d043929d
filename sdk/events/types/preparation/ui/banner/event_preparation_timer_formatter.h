#pragma once
// EventPreparationTimerFormatter: the event's single-unit countdown ("5 h",
// "42 min", "9 s"), a value and its unit word put into a mask ("{0} {1}").
// More than 60 minutes left show whole hours, from 1 to 60 minutes whole
// minutes, under a minute whole seconds. A call whose unit and value equal
// the last ones answers true with an empty text (the caller keeps its own); a
// negative time answers false with an empty text. In Arabic the mask gets the
// unit word first, and with Hindu digits the value in them. A mask that
// cannot take two arguments gives an empty text.
//
//   EventPreparationTimerFormatter timer("{0} {1}");
//   timer.Initialize(101, eventId, "d", "um_holiday_hours", "um_holiday_minutes", "um_holiday_seconds");
//
// The unit words are the event's texts (general texts as fallback), read by
// Reset; the owner calls Reset when the language changes. Main thread only.

#include <cstdint>
#include <string>

#include "sdk/events/core/localization/timer_formatter.h"

namespace Quillfern::Events::Core {
class SubControllerLocalization;
}

namespace Quillfern::Event::Preparation {

class EventPreparationTimerFormatter final : public Events::Core::ITimerFormatter {
public:
    enum class Period { None = 0, Hours = 1, Minutes = 2, Seconds = 3 };

    explicit EventPreparationTimerFormatter(std::string mask) : _mask(std::move(mask)) {}

    // Takes the type controller's framework localization unless one was set.
    // The day key is not used.
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                    const std::string& keyHours, const std::string& keyMinutes, const std::string& keySeconds) override;
    void Reset() override;
    bool Format(Ui::Widgets::TimeLeft timeLeft, std::string& text) override;

    Events::Core::SubControllerLocalization* _localization = nullptr;

private:
    std::string _mask;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    std::string _keyHour, _keyMinute, _keySecond;
    bool _isArabic = false;
    bool _useHindu = false;
    std::string _translateHour, _translateMinute, _translateSecond;
    Period _lastPeriod = Period::None;
    std::int32_t _value = 0;
    std::string _text;
};

}  // namespace Quillfern::Event::Preparation
