/*
 * Picks the language file to use and answers text, code and separator queries from it. The base
 * class holds the shared path: device languages go through the file selector, codes through
 * FixCode and TrySetCode, and both end in SetActualLanguage, which replaces texts and codes
 * together. The main provider starts from the device languages and asks the settings checker for a
 * font, while an additional source starts from the code it is given. Initialize has to run first,
 * because it finds the default that later switches fall back to.
 */
#include "sdk/services/localization/localization_file_provider.h"

#include <algorithm>

#include "sdk/services/localization/localization_analytics.h"

namespace Quillfern::Localization {
namespace {

// Lives as long as the program, so GetActualLocalization can return a reference to it when no file
// is loaded.
const std::unordered_map<std::string, std::string>& EmptyMap() {
    static const std::unordered_map<std::string, std::string> empty;
    return empty;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Lower-cases and splits at space, hyphen and underscore (empty pieces kept).
std::vector<std::string> SplitCode(const std::string& code) {
    // Starts with one piece, so pieces[0] exists even for an empty code. pt-BR gives pt and br;
    // en__US gives en, an empty piece and us.
    std::vector<std::string> pieces(1);
    for (const char c : ToLower(code)) {
        if (c == ' ' || c == '-' || c == '_') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace

LocalizationTextFileProviderBase::LocalizationTextFileProviderBase(std::shared_ptr<ILocalizationFiles> files)
    : _localizationFiles(std::move(files)) {}

std::vector<std::shared_ptr<ILocalizationFile>> LocalizationTextFileProviderBase::FileList() const {
    return _localizationFiles ? _localizationFiles->Files() : std::vector<std::shared_ptr<ILocalizationFile>>{};
}

// The first file flagged as default wins; with none flagged, the default code and languages keep
// their values.
void LocalizationTextFileProviderBase::FindDefault() {
    for (const auto& file : FileList()) {
        if (file && file->IsDefault()) {
            _defaultCode = file->LanguageCode();
            _defaultLanguages = file->Languages();
            return;
        }
    }
}

bool LocalizationTextFileProviderBase::TrySelectByLanguages(const std::vector<LocalizationLanguage>& languages) {
    const auto files = FileList();
    for (const auto& language : languages) {
        // One file is tried per language. If it is not a text file, has no font or gives no data,
        // the search moves to the next language, not to another file for the same one.
        auto chosen = std::dynamic_pointer_cast<ILocalizationTextFile>(
            _localizationFileSelector.SelectPreferredFile(language, files));
        if (!chosen) continue;
        const auto codes = chosen->LanguageCodes();
        // Comes before CreateData so that a file whose language has no font is not parsed.
        if (!HasFontForCode(codes.empty() ? std::string() : codes.front())) continue;
        auto data = chosen->CreateData();
        if (!data) continue;
        SetActualLanguage(*chosen, std::move(*data));
        return true;
    }
    return false;
}

void LocalizationTextFileProviderBase::SetActualLanguage(ILocalizationTextFile& file, LocalizationData data) {
    _actualLocalizationData = std::move(data);
    _actualLanguages = file.Languages();
    _actualCode = file.LanguageCode();
    _actualFileCode = file.FileCode();
    // Runs last, so an override finds the new texts and codes already in place.
    OnActualCodeSet(file);
}

// Makes two passes so that an exact match in a later file beats a match on the start of a code in
// an earlier one. The result is the main code of the matching file, not the text passed in, or
// empty if nothing matches.
std::string LocalizationTextFileProviderBase::ParseLanguageCode(const std::string& joined) const {
    const auto files = FileList();
    for (const auto& file : files) {
        if (file && LocalizationFileExtensions::EqualsCode(*file, joined)) return file->LanguageCode();
    }
    for (const auto& file : files) {
        if (file && LocalizationFileExtensions::EqualsStartOfCode(*file, joined)) return file->LanguageCode();
    }
    return {};
}

// Uses at most the first two pieces: pt-BR searches for ptbr, zh-Hant-TW for zhhant. If neither
// pass finds the joined form, the first piece is tried alone, so de-AT can still end at a de file.
std::string LocalizationTextFileProviderBase::FixCode(const std::string& code) const {
    const auto pieces = SplitCode(code);
    const std::string joined = pieces.size() >= 2 ? pieces[0] + pieces[1] : pieces[0];
    auto found = ParseLanguageCode(joined);
    if (found.empty() && pieces.size() >= 2) found = ParseLanguageCode(pieces[0]);
    return found;
}

// Needs the code exactly as a file lists it, which is why requested codes pass through FixCode
// before. A file that gives no data is passed over for the next one with the code; false leaves
// the current language untouched.
bool LocalizationTextFileProviderBase::TrySetCode(const std::string& code) {
    for (const auto& file : FileList()) {
        auto text = std::dynamic_pointer_cast<ILocalizationTextFile>(file);
        if (!text || !Contains(text->LanguageCodes(), code)) continue;
        auto data = text->CreateData();
        if (!data) continue;
        SetActualLanguage(*text, std::move(*data));
        return true;
    }
    return false;
}

void LocalizationTextFileProviderBase::ParseLanguageCodes(const std::vector<std::string>& codes) {
    for (const auto& code : codes) {
        const auto fixed = FixCode(code);
        if (HasFontForCode(fixed) && TrySetCode(fixed)) return;
    }
    // The default is loaded without a font check, and if this fails too, the language loaded
    // before stays.
    TrySetCode(_defaultCode);
}

void LocalizationTextFileProviderBase::FollowCode(const std::string& code) {
    // Compares the raw spelling, so pt-BR while ptbr is loaded gets past this line and reloads the
    // same file.
    if (code.empty() || code == _actualCode) return;
    // The current texts live in _actualLocalizationData, not in the files, so they stay readable
    // after the unload even if no new file loads.
    for (const auto& file : FileList()) {
        if (auto text = std::dynamic_pointer_cast<ILocalizationTextFile>(file)) text->UnloadFiles();
    }
    ParseLanguageCodes({code});
}

// A key with an empty text counts as found; a missing key clears value, so no earlier text is left
// in it.
bool LocalizationTextFileProviderBase::TryGetValue(const std::string& key, std::string& value) const {
    if (_actualLocalizationData) {
        const auto& map = _actualLocalizationData->LocalizationDictionary;
        if (auto it = map.find(key); it != map.end()) {
            value = it->second;
            return true;
        }
    }
    value.clear();
    return false;
}

// ---- settings checker ---------------------------------------------------------------

bool LocalizationSettingsChecker::HasFontForCode(const std::string& code) const {
    if (_fonts) {
        for (const auto& meta : _fonts->Fonts()) {
            if (meta && Contains(meta->Languages, code)) return true;
        }
    }
    // A missing font table ends here as well. Every miss sends a report, so this is not a silent
    // query for probing codes.
    LocalizationAnalytics::SendHandledException(
        "LocalizationSettingsChecker", LocalizationAnalytics::ExceptionReason::invalid_value,
        "RichTextFontsControllerSettings", "HasFontForCode " + code + " - false. Need to fix settings");
    return false;
}

// ---- main provider ------------------------------------------------------------------

LocalizationTextFileProvider::LocalizationTextFileProvider(std::shared_ptr<ILanguageDetector> detector,
                                                           std::shared_ptr<ILocalizationFiles> files,
                                                           std::shared_ptr<CultureInfoConfig> cultureInfoConfig,
                                                           std::shared_ptr<LocalizationSettingsChecker> settingsChecker)
    : LocalizationTextFileProviderBase(std::move(files)),
      _languageDetector(std::move(detector)),
      _cultureInfoConfig(std::move(cultureInfoConfig)),
      _settingsChecker(std::move(settingsChecker)) {}

void LocalizationTextFileProvider::Initialize() {
    if (_isInitialized) return;
    FindDefault();
    const auto device = _languageDetector ? _languageDetector->GetLanguages() : std::vector<LocalizationLanguage>{};
    // The default's languages pass through the same selection, font check included. If they fail
    // as well, nothing is loaded and lookups miss, yet the provider counts as initialized and a
    // later Initialize doesn't try again.
    if (!TrySelectByLanguages(device)) TrySelectByLanguages(_defaultLanguages);
    _isInitialized = true;
}

bool LocalizationTextFileProvider::HasFontForCode(const std::string& code) {
    // Without a checker no language passes, so Initialize loads nothing and a later switch can
    // reach only the default file.
    return _settingsChecker && _settingsChecker->HasFontForCode(code);
}

// Matches exactly, without FixCode: pt-BR gives false for a file that lists ptbr.
bool LocalizationTextFileProvider::IsExist(const std::string& languageCode) const {
    for (const auto& file : FileList()) {
        if (file && Contains(file->LanguageCodes(), languageCode)) return true;
    }
    return false;
}

bool LocalizationTextFileProvider::IsArabic() const {
    return _actualLocalizationData && _actualLocalizationData->IsArabic;
}

const std::unordered_map<std::string, std::string>& LocalizationTextFileProvider::GetActualLocalization() const {
    return _actualLocalizationData ? _actualLocalizationData->LocalizationDictionary : EmptyMap();
}

std::vector<std::string> LocalizationTextFileProvider::GetLanguagesList() const {
    std::vector<std::string> list;
    for (const auto& file : FileList()) {
        const auto codes = file->LanguageCodes();
        list.insert(list.end(), codes.begin(), codes.end());
    }
    return list;
}

std::vector<std::string> LocalizationTextFileProvider::GetLanguagesListUnique() const {
    std::vector<std::string> list;
    for (const auto& file : FileList()) list.push_back(file->LanguageCode());
    return list;
}

std::vector<LocalizationLanguage> LocalizationTextFileProvider::GetLanguages() const {
    std::vector<LocalizationLanguage> list;
    for (const auto& file : FileList()) {
        const auto languages = file->Languages();
        list.insert(list.end(), languages.begin(), languages.end());
    }
    return list;
}

std::vector<LocalizationLanguage> LocalizationTextFileProvider::GetLanguagesUnique() const {
    std::vector<LocalizationLanguage> list;
    for (const auto& file : FileList()) {
        const auto languages = file->Languages();
        // A file without languages adds nothing, so positions here need not match those in
        // GetLanguagesListUnique.
        if (!languages.empty()) list.push_back(languages.front());
    }
    return list;
}

std::vector<std::string> LocalizationTextFileProvider::GetAllFileCodes() const {
    std::vector<std::string> list;
    for (const auto& file : FileList()) list.push_back(file->FileCode());
    return list;
}

std::optional<std::string> LocalizationTextFileProvider::GetSeparator(SeparatorType type) const {
    if (!_cultureInfoConfig) return std::nullopt;
    // Looked up by the current code, so the answer can change with each switch.
    return _cultureInfoConfig->GetSeparator(_actualCode, type);
}

// ---- additional source --------------------------------------------------------------

AdditionalLocalizationTextFileProvider::AdditionalLocalizationTextFileProvider(
    std::string type, std::string name, std::shared_ptr<ILocalizationFiles> files, int priority)
    : LocalizationTextFileProviderBase(std::move(files)),
      _type(std::move(type)),
      _name(std::move(name)),
      _priority(priority) {}

void AdditionalLocalizationTextFileProvider::Initialize(const std::string& actualCode) {
    if (_isInitialized) return;
    // Must come before ParseLanguageCodes, which falls back to the default code when this source
    // has no file for actualCode.
    FindDefault();
    ParseLanguageCodes({actualCode});
    _isInitialized = true;
}

bool AdditionalLocalizationTextFileProvider::HasAnyLanguageFile() const {
    return _localizationFiles && !_localizationFiles->Files().empty();
}

bool AdditionalLocalizationTextFileProvider::HasLanguageCode(const std::string& languageCode) {
    // Filled on the first call and then kept, so files added to the set later are not seen.
    if (!_languageCodes) {
        _languageCodes.emplace();
        for (const auto& file : FileList()) {
            for (const auto& code : file->LanguageCodes()) _languageCodes->insert(code);
        }
    }
    return _languageCodes->contains(languageCode);
}

}  // namespace Quillfern::Localization
