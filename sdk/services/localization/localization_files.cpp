/*
 * Turns language files of three kinds into localization data and supplies their codes. CreateData
 * in each kind fetches the raw text or bytes, hands them to the shared parser and returns an empty
 * result on failure, after reporting it with the kind's name and the asset's name. A caller can
 * thus go on to another file without reporting anything itself. Codes come either from a
 * comma-separated string or from the list of languages.
 */
#include "sdk/services/localization/localization_files.h"

#include "sdk/services/localization/localization_analytics.h"

namespace Quillfern::Localization {
namespace {

// Returns at least one part, even for "", and the callers of front() depend on that. Empty parts
// are kept and blanks are not trimmed.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For "en,enus" the comma is at 2, giving "en"; the search goes on from 3, finds no comma
        // and takes the rest, "enus".
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// With no asset the report goes out with an empty subject instead of reading a null pointer.
void ReportParseError(const char* source, const std::shared_ptr<TextAsset>& asset, const std::string& error) {
    LocalizationAnalytics::SendHandledException(source, LocalizationAnalytics::ExceptionReason::parse_error,
                                                asset ? asset->Name() : std::string(), error);
}

std::optional<LocalizationData> ParseText(const char* source, const std::shared_ptr<TextAsset>& asset, bool isArabic,
                                          bool isDefault) {
    std::optional<LocalizationData> data;
    std::string error;
    // A missing asset and an asset without text both end up as an empty optional and share one
    // report.
    const auto text = asset ? asset->Text() : std::nullopt;
    if (!text) {
        ReportParseError(source, asset, "the file can't be read");
        return std::nullopt;
    }
    if (!LocalizationTextFileUtils::TryParse(*text, isArabic, isDefault, data, error)) {
        ReportParseError(source, asset, error);
        return std::nullopt;
    }
    return data;
}

}  // namespace

std::string LocalizationTextFile::LanguageCode() const {
    return SplitAtCommas(_languageCode).front();
}

std::vector<std::string> LocalizationTextFile::LanguageCodes() const {
    return SplitAtCommas(_languageCode);
}

std::optional<LocalizationData> LocalizationTextFile::CreateData() {
    return ParseText("LocalizationTextFile", _file, _isArabic, _isDefault);
}

const LocalizationTextRichTextFile& LocalizationTextRichTextFile::Default() {
    // Built on the first call and then shared, so the returned reference stays valid while the
    // program runs.
    static const LocalizationTextRichTextFile empty;
    return empty;
}

// Built from the languages, not from the single code field: zh with script hant gives zhhant.
std::vector<std::string> LocalizationTextRichTextFile::LanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(_languages.size());
    for (const auto& language : _languages) codes.push_back(language.ToString());
    return codes;
}

std::string LocalizationTextRichTextFile::LanguageCodeFull() const {
    std::string full;
    for (const auto& code : LanguageCodes()) {
        if (!full.empty()) full += ',';
        full += code;
    }
    return full;
}

std::optional<LocalizationData> LocalizationTextRichTextFile::CreateData() {
    const char* source = "LocalizationTextRichTextFile";
    const auto* bytes = _binaryFile ? &_binaryFile->Bytes() : nullptr;
    // The pointer is tested before the optional it points to. Both must hold, because the parse
    // below dereferences twice.
    if (!bytes || !*bytes) {
        ReportParseError(source, _binaryFile, "the file can't be read");
        return std::nullopt;
    }
    std::optional<LocalizationData> data;
    std::string error;
    if (!LocalizationTextFileUtils::TryParse(**bytes, _isArabic, _isDefault, data, error)) {
        ReportParseError(source, _binaryFile, error);
        return std::nullopt;
    }
    return data;
}

// Stops at the first problem and describes only that one. It checks that a file is set, not that
// its content can be parsed.
bool LocalizationTextRichTextFile::IsValid(std::string& error) const {
    if (_languages.empty()) {
        error = "Languages list is null or empty";
        return false;
    }
    for (const auto& language : _languages) {
        std::string inner;
        if (!language.IsValid(inner)) {
            error = "Language [" + language.ToString() + "] is not valid: " + inner;
            return false;
        }
    }
    if (_languageCode.empty()) {
        error = "Language code is empty";
        return false;
    }
    if (!_binaryFile) {
        error = "Binary or json file is null";
        return false;
    }
    // Removes a message left from an earlier check when the caller reuses the string.
    error.clear();
    return true;
}

// The code text feeds three members, so it is copied each time; moving it into one could leave the
// others with an emptied string.
SimpleLocalizationTextFile::SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider, std::string name,
                                                       std::string languageCode,
                                                       std::vector<LocalizationLanguage> languages, bool isArabic,
                                                       bool isDefault)
    : _provider(std::move(provider)),
      _name(std::move(name)),
      _languageCode(SplitAtCommas(languageCode).front()),
      _languageCodeFull(languageCode),
      _languageCodes(SplitAtCommas(languageCode)),
      _languages(std::move(languages)),
      _isArabic(isArabic),
      _isDefault(isDefault) {}

// Takes the description of an existing file but not its content: the text will come from the given
// provider.
SimpleLocalizationTextFile::SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                                                       const ILocalizationFile& from)
    : _provider(std::move(provider)),
      _name(from.FileCode()),
      _languageCode(from.LanguageCode()),
      _languageCodeFull(from.LanguageCodeFull()),
      _languageCodes(from.LanguageCodes()),
      _languages(from.Languages()),
      _isArabic(from.IsArabic()),
      _isDefault(from.IsDefault()) {}

// Creates the asset on first use and keeps it, so later calls don't ask the provider again.
// Without a provider it returns null, which CreateData reports as a file that can't be read.
std::shared_ptr<TextAsset> SimpleLocalizationTextFile::File() {
    if (!_file && _provider) _file = TextAsset::FromText(_name, _provider->GetTextFileString());
    return _file;
}

std::optional<LocalizationData> SimpleLocalizationTextFile::CreateData() {
    // Goes through File() because _file may still be null before the first call.
    return ParseText("SimpleLocalizationTextFile", File(), _isArabic, _isDefault);
}

}  // namespace Quillfern::Localization
