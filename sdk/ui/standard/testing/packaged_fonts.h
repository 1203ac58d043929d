#pragma once
// A test language with the packaged font sets over it: the controllers that
// ApplyLanguageFont reads. Both register as their instances.

#include <filesystem>
#include <memory>
#include <string>

#include "hd_source_dir.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::UI::Testing {

struct PackagedFonts {
    std::unique_ptr<Localization::LocalizationController> ownLanguage;
    std::unique_ptr<Localization::RichTextFontsController> fonts;

    // Over a new language of `code`.
    explicit PackagedFonts(const std::string& code) : PackagedFonts(MakeLanguage(code)) {}
    // Over a language the test already has.
    explicit PackagedFonts(Localization::LocalizationController& language) { Load(language); }

    // The engine font of `style` in the current language, or null.
    [[nodiscard]] std::shared_ptr<const Engine::Font> Face(Localization::ProjectFontStyle style) const {
        const auto font = fonts->GetFont(style);
        return font ? Localization::UiRichText::EngineFont(*font->Asset()) : nullptr;
    }

private:
    explicit PackagedFonts(std::unique_ptr<Localization::LocalizationController> language)
        : ownLanguage(std::move(language)) {
        Load(*ownLanguage);
    }
    void Load(Localization::LocalizationController& language) {
        const auto dir = std::filesystem::path(HD_SOURCE_DIR) / "data/localization";
        fonts = std::make_unique<Localization::RichTextFontsController>(
            &language,
            Localization::PackagedSettings::LoadFontSettings(dir / "fonts.json", dir / "fonts",
                                                             &Localization::PackagedSettings::FindSystemFont),
            Localization::RichTextFontsControllerSetup{});
        fonts->Initialize();
    }
};

}  // namespace Quillfern::UI::Testing
