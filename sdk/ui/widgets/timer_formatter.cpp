/*
 * Turns a time span into a two-unit text and reports whether it differs from the previous one.
 * Format handles negative spans itself, lets FormatDate choose the period and store both numbers,
 * then arranges numbers and units for the language. Reset loads the unit texts and clears the
 * stored period, which forces the next non-negative span to produce a text.
 */
#include "sdk/ui/widgets/timer_formatter.h"

#include <fmt/format.h>

#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Ui::Widgets {

namespace {
std::string HinduDigits(const std::string& digits) {
    return Localization::ArabicShaper::Shape(digits, false, true, false, false);
}
}  // namespace

TimerFormatter::TimerFormatter(std::string keyDay, std::string keyHour, std::string keyMinute, std::string keySecond)
    : Localization(Localization::LocalizationControllerBase::Instance()),
      KeyDay(std::move(keyDay)),
      KeyHour(std::move(keyHour)),
      KeyMinute(std::move(keyMinute)),
      KeySecond(std::move(keySecond)) {
    // Inside the constructor this runs the Reset of this class, even when a derived class
    // overrides it.
    Reset();
}

void TimerFormatter::Reset() {
    // None matches no period FormatDate can choose, so its next call copies the freshly loaded
    // unit texts and reports a change.
    _lastPeriod = Period::None;
    IsArabic = Localization && Localization->IsArabic();
    UseHindu = Localization && Localization->UseHindu();
    const auto text = [this](const std::string& key) { return Localization ? Localization->GetValueByKey(key) : ""; };
    TranslateDay = text(KeyDay);
    TranslateHour = text(KeyHour);
    TranslateMinute = text(KeyMinute);
    TranslateSecond = text(KeySecond);
}

bool TimerFormatter::FormatDate(TimeLeft timeLeft) {
    // A whole day or hour left starts its period: exactly 24:00:00 reads
    // "1d 00h" and exactly 60:00 "1h 00m" rather than a zero first unit.
    const auto totalMinutes = std::chrono::duration_cast<std::chrono::minutes>(timeLeft).count();
    const auto parts = TimeParts::Of(timeLeft);
    Period period;
    std::int64_t first, second;
    if (totalMinutes >= 1440) {
        period = Period::Days, first = parts.Days, second = parts.Hours;
    } else if (totalMinutes >= 60) {
        period = Period::Hours, first = parts.Hours, second = parts.Minutes;
    } else {
        period = Period::Minutes, first = parts.Minutes, second = parts.Seconds;
    }
    // Within one period the unit texts are already right and only the numbers can differ: 1:01:00
    // and 1:01:30 both give 1 and 1, so nothing changed.
    if (period == _lastPeriod) {
        if (first == First && second == Second) return true;
        First = first, Second = second;
        return false;
    }
    // Equal numbers prove nothing across periods: 1 and 1 can be "1h 01m" or "1m 01s", so new
    // units always count as a change.
    First = first, Second = second, _lastPeriod = period;
    switch (period) {
        case Period::Days:
            FirstText = TranslateDay, SecondText = TranslateHour;
            break;
        case Period::Hours:
            FirstText = TranslateHour, SecondText = TranslateMinute;
            break;
        default:
            FirstText = TranslateMinute, SecondText = TranslateSecond;
            break;
    }
    return false;
}

bool TimerFormatter::Format(TimeLeft timeLeft, std::string& text) {
    text.clear();
    if (timeLeft < TimeLeft::zero()) return false;
    if (FormatDate(timeLeft)) return true;
    if (!IsArabic) {
        text = fmt::format("{}{} {:02}{}", First, FirstText, Second, SecondText);
    } else if (UseHindu) {
        // Only the numbers pass through the shaper; the order is second unit, second number,
        // space, first unit, first number.
        text = SecondText + HinduDigits(fmt::format("{:02}", Second)) + " " + FirstText +
               HinduDigits(fmt::format("{}", First));
    } else {
        text = fmt::format("{}{:02} {}{}", SecondText, Second, FirstText, First);
    }
    return false;
}

}  // namespace Quillfern::Ui::Widgets
