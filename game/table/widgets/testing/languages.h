/*
 * Builds the whole localization chain in the constructor, from files through fonts and cultures to
 * provider and controller. Tests then work through the public controller, which lives as long as
 * this object.
 */
#pragma once
// A registered localization controller over small in-memory language files,
// one per code the widgets treat differently; SetLanguage switches between
// them.

#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/fonts/rich_text_font.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Harrowdeck::Widgets::Testing {

class Languages {
public:
    Languages() {
        namespace L = Quillfern::Localization;
        std::vector<std::shared_ptr<L::LocalizationTextRichTextFile>> files;
        auto fonts = std::make_shared<L::RichTextFontsControllerSettings>();
        auto meta = std::make_shared<L::RichTextFontFileMeta>();
        fonts->_fonts = {meta};
        bool first = true;
        // The country is empty in each pair, so code + country is just the code, for example "de".
        for (const auto& [code, country] : std::vector<std::pair<std::string, std::string>>{
                 {"en", ""}, {"ru", ""}, {"fr", ""}, {"pt", ""}, {"es", ""}, {"it", ""}, {"de", ""}, {"ja", ""}}) {
            // The text carries its own code, as in "Open a new card (fr)", so a test can see which
            // language it came from. The flag first is true for the English file alone.
            files.push_back(L::Testing::BinaryFile(code + country, {L::Testing::Lang(code, country)},
                                                   {{"hint_open_new_card", "Open a new card (" + code + ")"}}, first));
            // The single font meta must list the same names as the files, so both are filled in
            // one loop.
            meta->Languages.push_back(code + country);
            first = false;
        }
        // The culture formatter's own separators differ from the widgets' table on purpose.
        auto culture = std::make_shared<L::CultureInfoConfig>();
        // Two groups share separators: a dot or a no-break space between digit groups, both with a
        // decimal comma. English and Japanese have no entry.
        culture->CulturesInfo = std::vector<L::CultureInfoData>{
            {std::vector<std::string>{"de", "it", "es", "pt"},
             std::vector<L::SeparatorInfo>{{L::SeparatorType::NumberGroupSeparator, "."},
                                           {L::SeparatorType::NumberDecimalSeparator, ","}}},
            {std::vector<std::string>{"ru", "fr"},
             std::vector<L::SeparatorInfo>{{L::SeparatorType::NumberGroupSeparator, "\u00a0"},
                                           {L::SeparatorType::NumberDecimalSeparator, ","}}}};
        // The provider and the settings checker are given this same set.
        auto set = L::Testing::FileSet(files);
        auto provider = std::make_shared<L::LocalizationTextFileProvider>(
            nullptr, set, culture, std::make_shared<L::LocalizationSettingsChecker>(set, fonts));
        // The provider is initialized before the controller is built on it and initialized in
        // turn.
        provider->Initialize();
        controller = std::make_unique<L::LocalizationController>(provider);
        controller->Initialize();
    }

    std::unique_ptr<Quillfern::Localization::LocalizationController> controller;
};

}  // namespace Harrowdeck::Widgets::Testing
