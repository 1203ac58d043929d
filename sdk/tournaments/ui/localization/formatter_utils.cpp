/*
 * Turns a time span into the countdown text on top of the UI kit's formatter. A language change
 * resets that formatter, drops the remembered text and shapes the fresh unit texts for Arabic;
 * FormatTime then fills in the remembered text whenever the kit reports no change.
 */
#include "sdk/tournaments/ui/localization/formatter_utils.h"

#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Tournaments {

FormatterUtils::FormatterUtils(Localization::LocalizationControllerBase* controller)
    : TimerFormatter(TournamentTimeFormatD, TournamentTimeFormatH, TournamentTimeFormatM, TournamentTimeFormatS),
      _controller(controller) {
    Localization = controller;
    // Emptied so that a countdown made before the first Update has numbers alone, such as "1 01"
    // for 61 seconds.
    TranslateDay.clear(), TranslateHour.clear(), TranslateMinute.clear(), TranslateSecond.clear();
    IsArabic = false, UseHindu = false;
    if (_controller != nullptr) {
        _languageToken = _controller->OnLanguageChange().Subscribe([this] { OnLocalizationChanged(); });
    }
}

void FormatterUtils::OnLocalizationChanged() {
    Reset();
    // The remembered text is in the old language and must not be given out again.
    _lastText.clear();
    if (!IsArabic) return;
    for (std::string* unit : {&TranslateDay, &TranslateHour, &TranslateMinute, &TranslateSecond}) {
        *unit = Localization::ArabicShaper::Shape(*unit, false, UseHindu, false, false);
    }
}

std::string FormatterUtils::FormatTime(std::chrono::seconds span) {
    std::string text;
    // Returns before Format runs, so a negative span changes neither the kit's state nor the
    // remembered text.
    if (span < std::chrono::seconds::zero()) return text;
    // The kit's formatter answers "unchanged" with no text; the countdown
    // label is set on every tick, so the last text is given again.
    if (Format(std::chrono::duration_cast<Ui::Widgets::TimeLeft>(span), text)) return _lastText;
    _lastText = text;
    return text;
}

}  // namespace Quillfern::Tournaments
