#pragma once
// Reading the packaged settings assets of the module from their JSON files:
// the language file set, the culture settings and the font settings. A file
// that cannot be read or parsed gives an empty asset and is reported as
// read_exception or parse_error with the file's name.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "sdk/services/localization/culture_number_formatter.h"
#include "sdk/services/localization/fonts/rich_text_font.h"
#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Localization {

struct PackagedSettings {
    // {"UseHindu":..,"UseHijriCalendar":..,"Files":[{"LanguageCode":"ptbr","Languages":["pt-br",..],
    //  "File":"ptbr","IsArabic":false,"IsDefault":false}]}; each file's bytes are
    // binaryDir/<File>.bytes, read when first needed. A language is written
    // code[-country][-script] with "-" for an empty part (zh--hant).
    static std::shared_ptr<LocalizationRichTextFiles> LoadLocalizationFiles(const std::filesystem::path& manifest,
                                                                            const std::filesystem::path& binaryDir);
    // {"CulturesInfo":[{"languageCodes":[..],"separators":[{"type":"NumberGroupSeparator","separator":"."}]}]}
    static std::shared_ptr<CultureInfoConfig> LoadCultureInfoConfig(const std::filesystem::path& file);
    // {"Fonts":[{"Languages":[..],"FontFile":"latin","isDynamic":true,"VexaLink":""}]}; the font file
    // <fontFilesDir>/<FontFile>.json is read when first needed:
    // {"Fonts":[{"Style":"BodyDefault","Font":"NotoSans-Regular.ttf","Face":0,"FontSize":40,"LineSpace":0,"CharSpace":0}]}.
    // `findFont` turns a font file name into a path ("" when not installed).
    using FontFinder = std::function<std::filesystem::path(const std::string&)>;
    static std::shared_ptr<RichTextFontsControllerSettings> LoadFontSettings(const std::filesystem::path& file,
                                                                             const std::filesystem::path& fontFilesDir,
                                                                             FontFinder findFont);
    // A font file as above, from its JSON text.
    static std::shared_ptr<RichTextFontFile> ParseFontFile(const std::string& name, const std::string& json,
                                                           const FontFinder& findFont, std::string& error);
    // code[-country][-script] with "-" for an empty part.
    static LocalizationLanguage ParseLanguage(const std::string& text);
    // The installed system fonts (Debian's font packages) by file name.
    static std::filesystem::path FindSystemFont(const std::string& fileName);
};

}  // namespace Quillfern::Localization
