#pragma once
// The two-unit countdown text of the event cards ("2d 05h", "59m 07s"),
// in the current language with its unit texts, direction and digits.

#include <cstdint>
#include <string>

#include "sdk/ui/countdown/time_left.h"

namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Quillfern::Ui::Widgets {

class ITimerFormatter {
public:
    virtual ~ITimerFormatter() = default;
    // The text for `timeLeft` in `text`; true when nothing visible changed
    // since the last call (then `text` is empty and the caller keeps its own).
    virtual bool Format(TimeLeft timeLeft, std::string& text) = 0;
    // Reloads the unit texts, direction and digits and forgets the last values.
    virtual void Reset() = 0;
};

class TimerFormatter : public ITimerFormatter {
public:
    enum class Period { None = 0, Days = 1, Hours = 2, Minutes = 3 };

    // The unit keys in the order day, hour, minute, second. Takes the
    // localization controller's instance (none: empty unit texts, not Arabic).
    TimerFormatter(std::string keyDay, std::string keyHour, std::string keyMinute, std::string keySecond);

    void Reset() override;
    bool Format(TimeLeft timeLeft, std::string& text) override;

    [[nodiscard]] Period LastPeriod() const { return _lastPeriod; }

protected:
    // Picks the two largest units: days and hours from a whole day on, hours
    // and minutes from a whole hour on, else minutes and seconds. True when
    // the period and both numbers are what the last call stored.
    virtual bool FormatDate(TimeLeft timeLeft);

    Localization::ILocalizationController* Localization = nullptr;
    std::string KeyDay, KeyHour, KeyMinute, KeySecond;
    bool IsArabic = false, UseHindu = false;
    std::string TranslateDay, TranslateHour, TranslateMinute, TranslateSecond;
    std::int64_t First = 0, Second = 0;
    std::string FirstText, SecondText;

private:
    Period _lastPeriod = Period::None;
};

}  // namespace Quillfern::Ui::Widgets
