/*
 * Turns a count of remaining games into one rich-text string. CalibrationLabelText gathers the
 * theme colours, the language flags and the localized sentence, and BuildCalibrationText then
 * swaps the placeholder tags for real markup and puts in the count. Arabic takes its own path,
 * because there the sentence is cut into pieces that are shaped separately. Nothing is cached, so
 * a caller must ask again after the count, theme or language changes.
 */
#include "sdk/tournaments/ui/calibration/calibration_text.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

namespace Quillfern::Tournaments {

namespace {

constexpr std::string_view OpenTag = "<c_desc_h>";
constexpr std::string_view CloseTag = "</c_desc_h>";

// Truncates rather than rounds, so 0.5 gives 127 (7F); the clamp keeps 1.2, which gives 306, at
// 255.
int Byte(float component) {
    return std::clamp(static_cast<int>(component * 255.0f), 0, 255);
}

std::string Hex(int value) {
    // Two hex digits and the terminator, which is enough because Byte never returns more than 255.
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", value);
    return buffer;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // can't loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// "{0}" becomes n; a text without it is left as it is.
std::string WithCount(std::string text, int gamesLeft) {
    ReplaceAll(text, "{0}", std::to_string(gamesLeft));
    return text;
}

std::string WithCountIfMany(std::string text, int gamesLeft) {
    return gamesLeft != 1 ? WithCount(std::move(text), gamesLeft) : text;
}

std::string Shape(const std::string& text, bool useHindu) {
    return Localization::ArabicShaper::Shape(text, false, useHindu, false, true);
}

}  // namespace

std::string CalibrationColorTag(const Themes::Color& color) {
    return "<color=#" + Hex(Byte(color.r)) + Hex(Byte(color.g)) + Hex(Byte(color.b)) + ">";
}

std::string CalibrationAlphaTag(const Themes::Color& color) {
    return "<alpha=#" + Hex(Byte(color.a)) + ">";
}

std::string BuildCalibrationText(int gamesLeft, const std::string& text, const CalibrationTextStyle& style) {
    const std::string colorTag = CalibrationColorTag(style.Title);
    const std::string alphaTag = CalibrationAlphaTag(style.Description);
    std::string result = text;
    if (style.IsArabic) {
        const auto open = text.find(OpenTag);
        // The closing tag is looked for only behind the opening one, so a stray earlier one is not
        // paired with it.
        const auto close = open == std::string::npos ? std::string::npos : text.find(CloseTag, open + OpenTag.size());
        if (open != std::string::npos && close != std::string::npos) {
            const std::string lead = text.substr(0, open);
            // With the 10-character opening tag at 5 and the closing tag at 20, this takes 5
            // characters from position 15.
            std::string highlight = text.substr(open + OpenTag.size(), close - open - OpenTag.size());
            // The count goes in before shaping, so that it gets the file's digits.
            if (gamesLeft != 1) highlight = WithCount(highlight, gamesLeft);
            // Markup is added around pieces that are already shaped, so the shaper never sees a
            // tag.
            result = Shape(lead, style.UseHindu) + "\n" + colorTag + Shape(highlight, style.UseHindu) + "</color>";
            // The rest of the sentence follows the highlight on its line, in the description's alpha.
            const std::string tail = text.substr(close + CloseTag.size());
            if (!tail.empty()) result += alphaTag + Shape(WithCountIfMany(tail, gamesLeft), style.UseHindu);
        } else if (gamesLeft != 1) {
            // Without the tags the text stays as read, but never shows a bare "{0}".
            result = WithCount(result, gamesLeft);
        }
    } else {
        // The alpha is set again after each highlight so that the remaining words return to the
        // description's value. With a red title, a description alpha of 0.5 and 3 games, "Play
        // <c_desc_h>{0}</c_desc_h> more" ends as "<alpha=#7F>Play
        // <color=#FF0000>3</color><alpha=#7F> more".
        ReplaceAll(result, CloseTag, "</color>" + alphaTag);
        ReplaceAll(result, OpenTag, colorTag);
        if (gamesLeft != 1) result = WithCount(result, gamesLeft);
    }
    return alphaTag + result;
}

const std::string& CalibrationTextKey(int gamesLeft, const TournamentsSettings& settings) {
    return gamesLeft == 1 ? settings.CalibrationOneLevelLeftKey() : settings.CalibrationManyLevelsLeftKey();
}

std::string CalibrationLabelText(int gamesLeft, const TournamentsSettings& settings,
                                 const Localization::LocalizationControllerBase* localization) {
    CalibrationTextStyle style;
    // Without a theme both stay transparent black.
    (void)Themes::ThemeManager::GetColorStatic(TournamentsThemeColorsKey::tn_title, style.Title);
    (void)Themes::ThemeManager::GetColorStatic(TournamentsThemeColorsKey::tn_description, style.Description);
    std::string text;
    // Without localization the text stays empty, and the label is then just the alpha tag.
    if (localization != nullptr) {
        style.IsArabic = localization->IsArabic();
        style.UseHindu = localization->UseHindu();
        text = localization->GetValueByKey(CalibrationTextKey(gamesLeft, settings));
    }
    return BuildCalibrationText(gamesLeft, text, style);
}

}  // namespace Quillfern::Tournaments
