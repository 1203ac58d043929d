#pragma once
// FormatterUtils: the tournaments module's countdown text ("2d 05h",
// "59m 07s") with the unit texts "tournaments_active_timer_d/h/m/s". The
// rule of the two units, the digits and the order for right-to-left
// languages are the UI kit's countdown formatter's; this adds the unit
// texts shaped for Arabic and a text for every call. Main thread only.

#include <chrono>
#include <string>

#include "sdk/core/event.h"
#include "sdk/ui/widgets/timer_formatter.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::Tournaments {

class FormatterUtils : private Ui::Widgets::TimerFormatter {
public:
    static constexpr const char* TournamentTimeFormatD = "tournaments_active_timer_d";
    static constexpr const char* TournamentTimeFormatH = "tournaments_active_timer_h";
    static constexpr const char* TournamentTimeFormatM = "tournaments_active_timer_m";
    static constexpr const char* TournamentTimeFormatS = "tournaments_active_timer_s";
    static constexpr int HourInMinutes = 60;
    static constexpr int DayInMinutes = 1440;

    // Follows the controller's language changes (none: no unit texts, not
    // Arabic). The unit texts stay empty until the first Update.
    explicit FormatterUtils(Localization::LocalizationControllerBase* controller);

    // Reads the four unit texts again (shaped when the language is Arabic).
    void Update() { OnLocalizationChanged(); }
    // The countdown text; empty for a negative span.
    [[nodiscard]] std::string FormatTime(std::chrono::seconds span);

    [[nodiscard]] const std::string& TimeD() const { return TranslateDay; }
    [[nodiscard]] const std::string& TimeH() const { return TranslateHour; }
    [[nodiscard]] const std::string& TimeM() const { return TranslateMinute; }
    [[nodiscard]] const std::string& TimeS() const { return TranslateSecond; }

private:
    void OnLocalizationChanged();

    Localization::LocalizationControllerBase* _controller;
    std::string _lastText;
    Core::Subscription _languageToken;
};

}  // namespace Quillfern::Tournaments
