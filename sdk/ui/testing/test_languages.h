/*
 * Builds a ready LocalizationController in memory for a chosen test language. MakeLanguage picks
 * the texts, packs them into a file set, adds culture and font settings, and joins these in a text
 * provider that the controller reads from. OneLanguage fixes the detected language, so the result
 * does not depend on the device.
 */
#pragma once
// Test languages for the UI kit: English, German (decimal comma) and two
// Arabic sets, one with Eastern Arabic digits, each with the unit and
// counter texts of the cards. The controller registers as the instance.

#include <memory>
#include <string>

#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::UI::Testing {

using namespace Quillfern::Localization;
using namespace Quillfern::Localization::Testing;

class OneLanguage : public ILanguageDetector {
public:
    explicit OneLanguage(std::string code) : _code(std::move(code)) {}
    std::vector<std::string> GetLocalizationCodes() override { return {_code}; }
    std::vector<LocalizationLanguage> GetLanguages() override { return {Lang(_code)}; }

private:
    std::string _code;
};

// Built on the first call and shared afterwards; MakeLanguage changes a copy.
inline const Pairs& EnglishTexts() {
    static const Pairs texts{{"um_timer_d", "d"},
                             {"um_timer_h", "h"},
                             {"um_timer_m", "m"},
                             {"um_timer_s", "s"},
                             {"um_counter_mask", "{0}{1}{2}"},
                             {"um_counter_k", "K"},
                             {"um_counter_m", "M"},
                             {"popup_title", "Oops"},
                             {"popup_text", "Something went wrong."},
                             {"popup_ok", "OK"},
                             {"popup_cancel", "Cancel"},
                             {"shop_button_claim", "Claim"}};
    return texts;
}

// `code` is "en", "de", "ar" or "ar-hindu" (Arabic with Eastern Arabic digits).
inline std::unique_ptr<LocalizationController> MakeLanguage(const std::string& code) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "ar" and "ar-hindu" both pass.
    const bool arabic = code.rfind("ar", 0) == 0;
    Pairs texts = EnglishTexts();
    // The assignment replaces the whole set and merges nothing. German thus has no popup or shop
    // texts, and Arabic lacks popup_text, popup_cancel and shop_button_claim. Any other code keeps
    // the English texts under its own language code.
    if (code == "de")
        texts = {{"um_timer_d", "T"},
                 {"um_timer_h", "Std"},
                 {"um_timer_m", "Min"},
                 {"um_timer_s", "Sek"},
                 {"um_counter_mask", "{0}{1} {2}"},
                 {"um_counter_k", "Tsd"},
                 {"um_counter_m", "Mio"}};
    if (arabic)
        texts = {{"um_timer_d", "ي"},
                 {"um_timer_h", "س"},
                 {"um_timer_m", "د"},
                 {"um_timer_s", "ث"},
                 {"um_counter_mask", "{0}{1}{2}"},
                 {"um_counter_k", "K"},
                 {"um_counter_m", "M"},
                 {"popup_title", "خطأ 404"},
                 {"popup_ok", "حسنا"}};
    // Both Arabic codes are stored as the language "ar"; they differ only in the digit flag set on
    // the next line.
    auto files = FileSet({BinaryFile("file", {Lang(arabic ? "ar" : code)}, texts, true, arabic)});
    files->UseHinduFlag = code == "ar-hindu";
    auto culture = std::make_shared<CultureInfoConfig>();
    // Only German gets a separator entry, which makes its decimal sign a comma.
    culture->CulturesInfo = std::vector<CultureInfoData>{
        {std::vector<std::string>{"de"}, std::vector<SeparatorInfo>{{SeparatorType::NumberDecimalSeparator, ","}}}};
    auto fonts = std::make_shared<RichTextFontsControllerSettings>();
    auto meta = std::make_shared<RichTextFontFileMeta>();
    meta->Languages = {arabic ? "ar" : code};
    fonts->_fonts.push_back(meta);
    auto provider = std::make_shared<LocalizationTextFileProvider>(
        std::make_shared<OneLanguage>(arabic ? "ar" : code), files, culture,
        std::make_shared<LocalizationSettingsChecker>(files, fonts));
    // The provider is initialised before the controller that is built on it. The caller owns the
    // returned controller and must keep it alive while the texts are in use.
    provider->Initialize();
    auto controller = std::make_unique<LocalizationController>(provider);
    controller->Initialize();
    return controller;
}

}  // namespace Quillfern::UI::Testing
