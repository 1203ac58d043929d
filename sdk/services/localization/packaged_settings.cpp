/*
 * Turns the packaged JSON settings into the language file set, the culture separators and the font
 * sets, and finds installed fonts by file name. Each Load method starts from an empty result and
 * fills it from the parsed JSON. Unreadable or malformed settings are reported through analytics
 * and give that result without its list, so callers receive a non-null pointer. Font files are
 * read later, when a font reference is resolved, and report their own errors then.
 */
#include "sdk/services/localization/packaged_settings.h"

#include <nlohmann/json.hpp>

#include "sdk/services/localization/localization_analytics.h"

namespace Quillfern::Localization {
namespace {

using Reason = LocalizationAnalytics::ExceptionReason;

// Reports both kinds of failure itself, so a caller that gets nothing returns without reporting
// again.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    const auto bytes = ReadFileBytes(file);
    if (!bytes) {
        LocalizationAnalytics::SendHandledException("PackagedSettings", Reason::read_exception,
                                                    file.filename().string(), "can't read " + file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(bytes->begin(), bytes->end());
    } catch (const nlohmann::json::exception& e) {
        LocalizationAnalytics::SendHandledException("PackagedSettings", Reason::parse_error, file.filename().string(),
                                                    e.what());
        return std::nullopt;
    }
}

void ReportShape(const std::filesystem::path& file, const std::string& what) {
    LocalizationAnalytics::SendHandledException("PackagedSettings", Reason::parse_error, file.filename().string(),
                                                what);
}

}  // namespace

// Splits by position into code, country and script: "pt-BR" gives pt, br and no script, while
// "zh--hant" gives zh, an empty country and hant.
LocalizationLanguage PackagedSettings::ParseLanguage(const std::string& text) {
    // Starting with one empty part keeps back() valid from the first character, and lets empty
    // text through as three empty parts.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '-') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    // Fills missing parts with empty strings and drops anything after the third.
    parts.resize(3);
    LocalizationLanguage language(parts[0], parts[1], parts[2]);
    language.FixValues();
    return language;
}

std::shared_ptr<LocalizationRichTextFiles> PackagedSettings::LoadLocalizationFiles(
    const std::filesystem::path& manifest, const std::filesystem::path& binaryDir) {
    auto set = std::make_shared<LocalizationRichTextFiles>();
    const auto json = ReadJson(manifest);
    if (!json) return set;
    try {
        set->UseHinduFlag = json->value("UseHindu", false);
        set->UseHijriCalendarFlag = json->value("UseHijriCalendar", false);
        // `at` throws on a missing field and `value` falls back to a default, so Files, Languages,
        // File and LanguageCode are required and the flags are optional.
        for (const auto& entry : json->at("Files")) {
            std::vector<LocalizationLanguage> languages;
            for (const auto& l : entry.at("Languages")) languages.push_back(ParseLanguage(l.get<std::string>()));
            const auto name = entry.at("File").get<std::string>();
            set->FilesList.push_back(std::make_shared<LocalizationTextRichTextFile>(
                std::move(languages), entry.at("LanguageCode").get<std::string>(),
                TextAsset::FromFile(binaryDir / (name + ".bytes")), entry.value("IsArabic", false),
                entry.value("IsDefault", false)));
        }
    } catch (const nlohmann::json::exception& e) {
        ReportShape(manifest, e.what());
        // One bad entry discards the whole list, including entries already added, so callers never
        // see half a set. Flags read before the error keep their values.
        set->FilesList.clear();
    }
    return set;
}

std::shared_ptr<CultureInfoConfig> PackagedSettings::LoadCultureInfoConfig(const std::filesystem::path& file) {
    auto config = std::make_shared<CultureInfoConfig>();
    const auto json = ReadJson(file);
    if (!json) return config;
    try {
        // Makes the list present but empty, so a file with no cultures differs from a failed load,
        // which resets it below.
        config->CulturesInfo.emplace();
        for (const auto& entry : json->at("CulturesInfo")) {
            CultureInfoData data;
            if (entry.contains("languageCodes"))
                data.languageCodes = entry["languageCodes"].get<std::vector<std::string>>();
            if (entry.contains("separators")) {
                data.separators.emplace();
                for (const auto& s : entry["separators"]) {
                    const auto type = s.at("type").get<std::string>();
                    if (type != "NumberGroupSeparator" && type != "NumberDecimalSeparator") {
                        // Thrown as a JSON library exception so that the catch below treats it
                        // like a malformed file: one unknown type drops the whole config.
                        throw nlohmann::json::other_error::create(501, "unknown separator type " + type, nullptr);
                    }
                    // The check above leaves two possible names, so whatever is not the group
                    // separator is the decimal one.
                    data.separators->push_back({type == "NumberGroupSeparator" ? SeparatorType::NumberGroupSeparator
                                                                               : SeparatorType::NumberDecimalSeparator,
                                                s.value("separator", std::string())});
                }
            }
            config->CulturesInfo->push_back(std::move(data));
        }
    } catch (const nlohmann::json::exception& e) {
        ReportShape(file, e.what());
        config->CulturesInfo.reset();
    }
    return config;
}

// Does not report; the reason goes back in `error` with a null result. On success `error` is
// cleared.
std::shared_ptr<RichTextFontFile> PackagedSettings::ParseFontFile(const std::string& name, const std::string& text,
                                                                  const FontFinder& findFont, std::string& error) {
    try {
        const auto json = nlohmann::json::parse(text);
        std::vector<std::shared_ptr<RichTextFont>> fonts;
        for (const auto& f : json.at("Fonts")) {
            const auto styleName = f.at("Style").get<std::string>();
            const auto style = ParseProjectFontStyle(styleName);
            if (!style) {
                error = "unknown font style " + styleName;
                return nullptr;
            }
            auto asset = std::make_shared<FontAsset>();
            asset->Name = f.at("Font").get<std::string>();
            // Without a finder the font name itself serves as the path.
            asset->Path = findFont ? findFont(asset->Name) : std::filesystem::path(asset->Name);
            asset->FaceIndex = f.value("Face", 0);
            fonts.push_back(std::make_shared<RichTextFont>(*style, std::move(asset), f.value("FontSize", 0),
                                                           f.value("LineSpace", 0.0f), f.value("CharSpace", 0.0f)));
        }
        error.clear();
        return std::make_shared<RichTextFontFile>(name, std::move(fonts));
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<RichTextFontsControllerSettings> PackagedSettings::LoadFontSettings(
    const std::filesystem::path& file, const std::filesystem::path& fontFilesDir, FontFinder findFont) {
    auto settings = std::make_shared<RichTextFontsControllerSettings>();
    const auto json = ReadJson(file);
    if (!json) return settings;
    try {
        for (const auto& entry : json->at("Fonts")) {
            auto meta = std::make_shared<RichTextFontFileMeta>();
            meta->Languages = entry.at("Languages").get<std::vector<std::string>>();
            meta->isDynamic = entry.value("isDynamic", true);
            meta->VexaLink = entry.value("VexaLink", std::string());
            const auto name = entry.at("FontFile").get<std::string>();
            const auto path = fontFilesDir / (name + ".json");
            // Runs after this method has returned, so name, path and finder are captured by value.
            // A damaged font file therefore does not stop the settings from loading.
            meta->FontFileReference = LazyFontFile([name, path, findFont] {
                const auto bytes = ReadFileBytes(path);
                // Preset for the case where the file cannot be read; otherwise ParseFontFile
                // overwrites or clears it.
                std::string error = "can't read " + path.string();
                std::shared_ptr<RichTextFontFile> parsed;
                if (bytes) parsed = ParseFontFile(name, std::string(bytes->begin(), bytes->end()), findFont, error);
                if (!parsed) ReportShape(path, error);
                return parsed;
            });
            settings->_fonts.push_back(std::move(meta));
        }
    } catch (const nlohmann::json::exception& e) {
        ReportShape(file, e.what());
        // As with the language files, one malformed entry empties the whole list.
        settings->_fonts.clear();
    }
    return settings;
}

// Returns the first file whose name matches exactly, including case and extension, or an empty
// path if there is none.
std::filesystem::path PackagedSettings::FindSystemFont(const std::string& fileName) {
    // Searched in order. The last root contains the first two, so it also finds fonts kept in
    // other subdirectories.
    static const char* const roots[] = {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype", "/usr/share/fonts"};
    std::error_code ec;
    for (const char* root : roots) {
        if (!std::filesystem::is_directory(root, ec)) continue;
        // The error_code forms do not throw on file system errors. An error ends the walk of this
        // root only, and the next root is still tried.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == fileName) return it->path();
        }
    }
    return {};
}

}  // namespace Quillfern::Localization
