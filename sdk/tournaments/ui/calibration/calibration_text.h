#pragma once
// The calibration screen's label for n games left, in the engine's rich
// text: the highlighted part (between "<c_desc_h>" and "</c_desc_h>") in the
// theme's title colour, the rest at the alpha of the theme's description
// colour, "{0}" replaced by n when n is not 1. An Arabic text with both
// tags becomes two shaped lines: the lead text, then the coloured
// highlighted part followed by the rest of the sentence; one
// without them stays as read, with the count put in.

#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::Tournaments {

class TournamentsSettings;

struct CalibrationTextStyle {
    Themes::Color Title;        // "tn_title"
    Themes::Color Description;  // "tn_description"
    bool IsArabic = false;
    bool UseHindu = false;
};

// "<color=#RRGGBB>" and "<alpha=#AA>": components × 255, truncated.
[[nodiscard]] std::string CalibrationColorTag(const Themes::Color& color);
[[nodiscard]] std::string CalibrationAlphaTag(const Themes::Color& color);

// `text`: the localized text for n (see CalibrationTextKey).
[[nodiscard]] std::string BuildCalibrationText(int gamesLeft, const std::string& text,
                                               const CalibrationTextStyle& style);
// The one-level key for n = 1, the many-levels key otherwise (0 included).
[[nodiscard]] const std::string& CalibrationTextKey(int gamesLeft, const TournamentsSettings& settings);
// The label from the current theme and language (missing ones: transparent
// black, an empty text).
[[nodiscard]] std::string CalibrationLabelText(int gamesLeft, const TournamentsSettings& settings,
                                               const Localization::LocalizationControllerBase* localization);

}  // namespace Quillfern::Tournaments
