/*
 * Turns the time left into one whole number and one unit word, joined by a mask. Initialize stores
 * the event and the text keys and hands over to Reset, which reads the words and the language
 * flags in one go. Format then works from those stored words and builds a text only when the unit
 * or the number has moved since the last call. Reset also forgets that last result, so the next
 * call with a non-negative time formats again.
 */
#include "sdk/events/types/preparation/ui/banner/event_preparation_timer_formatter.h"

#include <chrono>

#include <fmt/format.h>

#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Event::Preparation {

void EventPreparationTimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                                const std::string& /*keyDays*/, const std::string& keyHours,
                                                const std::string& keyMinutes, const std::string& keySeconds) {
    // A localization set beforehand is kept. Otherwise it comes from the controller, and it stays
    // null when there is no controller or its localization is of another type; Reset then reads no
    // words.
    if (_localization == nullptr) {
        if (auto* controller = EventPreparationController::Instance())
            _localization = dynamic_cast<Events::Core::SubControllerLocalization*>(controller->Localization());
    }
    _eventType = eventType;
    _eventId = eventId;
    _keyHour = keyHours;
    _keyMinute = keyMinutes;
    _keySecond = keySeconds;
    Reset();
}

void EventPreparationTimerFormatter::Reset() {
    // Format never picks None, so the next comparison is bound to fail and the text is rebuilt
    // with the new words.
    _lastPeriod = Period::None;
    if (_localization == nullptr) return;
    _isArabic = _localization->IsArabic();
    _useHindu = _localization->UseHindu();
    const auto word = [this](const std::string& key) {
        return _localization->GetTranslation(key, _eventType, _eventId, true, true).value_or(std::string());
    };
    _translateHour = word(_keyHour);
    _translateMinute = word(_keyMinute);
    _translateSecond = word(_keySecond);
}

bool EventPreparationTimerFormatter::Format(Ui::Widgets::TimeLeft timeLeft, std::string& text) {
    using namespace std::chrono;
    text.clear();
    const double totalMinutes = duration<double, std::ratio<60>>(timeLeft).count();
    // Leaves before the last unit and value are touched, so a negative time does not disturb the
    // comparison of later calls.
    if (totalMinutes < 0) return false;
    Period period = Period::Seconds;
    std::int64_t value = duration_cast<seconds>(timeLeft).count();
    // The minutes are fractional: 60 min 30 s is 60.5 and gives 1 hour, while exactly 60 min stays
    // at 60 minutes.
    if (totalMinutes > 60) {
        period = Period::Hours;
        value = duration_cast<hours>(timeLeft).count();
    } else if (totalMinutes >= 1) {
        period = Period::Minutes;
        value = duration_cast<minutes>(timeLeft).count();
    }
    if (period == _lastPeriod && value == _value) return true;
    // The word changes only with the unit; from 42 to 41 minutes the stored one is used again.
    if (period != _lastPeriod) {
        _text = period == Period::Hours     ? _translateHour
                : period == Period::Minutes ? _translateMinute
                                            : _translateSecond;
    }
    _lastPeriod = period;
    _value = static_cast<std::int32_t>(value);
    std::string number = std::to_string(_value);
    // Hindu digits go with the Arabic text only, as in the framework's two-unit countdown.
    if (_isArabic && _useHindu) number = Localization::ArabicShaper::Shape(number, false, true, false, false);
    // The mask is known only at run time, so a placeholder without a matching argument, such as a
    // third one, throws here.
    try {
        text = _isArabic ? fmt::format(fmt::runtime(_mask), _text, number)
                         : fmt::format(fmt::runtime(_mask), number, _text);
    } catch (const fmt::format_error&) {
        text.clear();
    }
    return false;
}

}  // namespace Quillfern::Event::Preparation
