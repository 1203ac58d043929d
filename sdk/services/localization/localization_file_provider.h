/*
 * Declares how a language file is chosen, held and queried, for the main texts and for additional
 * feature sources. Both providers derive from one base that owns the file set, the selector, the
 * current codes and the loaded data. A provider is built, then started with Initialize, which
 * picks a file; later switches of language go through FollowCode. Two virtual hooks separate the
 * kinds: the main provider checks fonts and records the codes of the chosen file, while additional
 * sources keep the defaults of the base.
 */
#pragma once
// Choosing and holding the loaded language file: the main provider (device
// languages, font check, separators) and the additional sources of features.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/services/localization/culture_number_formatter.h"
#include "sdk/services/localization/fonts/rich_text_font.h"
#include "sdk/services/localization/i_additional_localization_provider.h"
#include "sdk/services/localization/localization_file_selector.h"
#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Localization {

class ILanguageDetector {
public:
    virtual ~ILanguageDetector() = default;
    virtual std::vector<std::string> GetLocalizationCodes() = 0;
    // The order is the preference: for {fr, de} the provider tries French first and German only
    // when French can't be used. An empty list leads to the default file.
    virtual std::vector<LocalizationLanguage> GetLanguages() = 0;
};

// The view that callers get of the main provider. Language codes are in the joined lower-case
// form, such as zhhant or ptbr, without dashes or underscores.
class ILocalizationFileProvider {
public:
    virtual ~ILocalizationFileProvider() = default;
    virtual void Initialize() = 0;
    // Needs a whole code, not the start of one: with a file listing zhhant and zhtw, zhtw exists
    // and zh does not.
    [[nodiscard]] virtual bool IsExist(const std::string& languageCode) const = 0;
    [[nodiscard]] virtual bool IsArabic() const = 0;
    // Empty when no file could be loaded, so callers must allow for "".
    [[nodiscard]] virtual std::string GetActualCode() const = 0;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> GetActualLanguages() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetActualCodes() const = 0;
    [[nodiscard]] virtual std::string GetDefaultCode() const = 0;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> GetDefaultLanguages() const = 0;
    // Hands out a reference, not a copy, so a caller that needs the texts to outlive a switch of
    // language has to copy them.
    [[nodiscard]] virtual const std::unordered_map<std::string, std::string>& GetActualLocalization() const = 0;
    // Lists the codes of all files, so a file serving en and enus adds two entries.
    [[nodiscard]] virtual std::vector<std::string> GetLanguagesList() const = 0;
    // Lists one code per file, the first: a file with ptbr and pt adds just ptbr.
    [[nodiscard]] virtual std::vector<std::string> GetLanguagesListUnique() const = 0;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> GetLanguagesUnique() const = 0;
    virtual void SetActualLocalization(const std::string& code) = 0;
    [[nodiscard]] virtual bool UseHindu() const = 0;
    [[nodiscard]] virtual bool UseHijriCalendar() const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetSeparator(SeparatorType type) const = 0;
    virtual bool TryGetValue(const std::string& key, std::string& value) const = 0;
    // This and the next method have empty defaults, so an implementation that has no named files
    // need not override them.
    [[nodiscard]] virtual std::string GetActualFileCode() const { return {}; }
    [[nodiscard]] virtual std::vector<std::string> GetAllFileCodes() const { return {}; }
};

// What both provider kinds share: the file set, the loaded file and code loading.
class LocalizationTextFileProviderBase {
public:
    explicit LocalizationTextFileProviderBase(std::shared_ptr<ILocalizationFiles> files);
    virtual ~LocalizationTextFileProviderBase() = default;

    // zh-Hant-TW -> zhhant, pt_BR -> ptbr, looked up against the files; "" when no file serves it.
    [[nodiscard]] std::string FixCode(const std::string& code) const;
    // Not virtual, and so no override of the interface methods with the same signature. The
    // derived providers forward to it themselves.
    bool TryGetValue(const std::string& key, std::string& value) const;

protected:
    // Hook that receives the file becoming actual, so that a derived class can keep more of it
    // than the base does.
    virtual void OnActualCodeSet(ILocalizationTextFile& /*file*/) {}
    // Accepts any code by default, which leaves a provider without font rules free to load any of
    // its files.
    virtual bool HasFontForCode(const std::string& /*code*/) { return true; }

    void FindDefault();
    // Takes the first device-language match whose font exists and whose data loads.
    bool TrySelectByLanguages(const std::vector<LocalizationLanguage>& languages);
    void ParseLanguageCodes(const std::vector<std::string>& codes);
    bool TrySetCode(const std::string& code);
    // Ignores "" and the actual code; otherwise unloads the set and loads by code.
    void FollowCode(const std::string& code);
    // Takes the data by value, so a caller can move in what it has parsed. Parsing therefore comes
    // first, and a file that fails to parse has nothing to pass here.
    void SetActualLanguage(ILocalizationTextFile& file, LocalizationData data);
    [[nodiscard]] std::string ParseLanguageCode(const std::string& joined) const;
    [[nodiscard]] std::vector<std::shared_ptr<ILocalizationFile>> FileList() const;

    std::shared_ptr<ILocalizationFiles> _localizationFiles;
    LocalizationFileSelector _localizationFileSelector;
    // One code of the loaded file, "" while none is loaded. FollowCode compares against it to skip
    // needless reloads.
    std::string _actualCode;
    std::string _defaultCode;
    // Names the file rather than its language: "english" where the actual code is "en".
    std::string _actualFileCode;
    std::vector<LocalizationLanguage> _actualLanguages;
    std::vector<LocalizationLanguage> _defaultLanguages;
    bool _isInitialized = false;
    // Has no value until a file has loaded, which is a normal state when nothing in the set can be
    // used.
    std::optional<LocalizationData> _actualLocalizationData;
};

// HasFontForCode: some font meta lists the code; otherwise reported.
class LocalizationSettingsChecker {
public:
    LocalizationSettingsChecker(std::shared_ptr<LocalizationRichTextFiles> files,
                                std::shared_ptr<RichTextFontsControllerSettings> fonts)
        : _files(std::move(files)), _fonts(std::move(fonts)) {}
    bool HasFontForCode(const std::string& code) const;

private:
    std::shared_ptr<LocalizationRichTextFiles> _files;
    std::shared_ptr<RichTextFontsControllerSettings> _fonts;
};

// The base does the work and the interface is what callers see; this class joins them and adds the
// device languages, the font check and the culture settings.
class LocalizationTextFileProvider : public LocalizationTextFileProviderBase, public ILocalizationFileProvider {
public:
    LocalizationTextFileProvider(std::shared_ptr<ILanguageDetector> detector, std::shared_ptr<ILocalizationFiles> files,
                                 std::shared_ptr<CultureInfoConfig> cultureInfoConfig,
                                 std::shared_ptr<LocalizationSettingsChecker> settingsChecker);

    // Has to run before the queries, since construction alone selects no file.
    void Initialize() override;
    [[nodiscard]] bool IsExist(const std::string& languageCode) const override;
    [[nodiscard]] bool IsArabic() const override;
    [[nodiscard]] std::string GetActualCode() const override { return _actualCode; }
    [[nodiscard]] std::vector<LocalizationLanguage> GetActualLanguages() const override { return _actualLanguages; }
    [[nodiscard]] std::vector<std::string> GetActualCodes() const override { return _actualCodes; }
    [[nodiscard]] std::string GetDefaultCode() const override { return _defaultCode; }
    [[nodiscard]] std::vector<LocalizationLanguage> GetDefaultLanguages() const override { return _defaultLanguages; }
    [[nodiscard]] const std::unordered_map<std::string, std::string>& GetActualLocalization() const override;
    [[nodiscard]] std::vector<std::string> GetLanguagesList() const override;
    [[nodiscard]] std::vector<std::string> GetLanguagesListUnique() const override;
    [[nodiscard]] std::vector<LocalizationLanguage> GetLanguages() const override;
    [[nodiscard]] std::vector<LocalizationLanguage> GetLanguagesUnique() const override;
    void SetActualLocalization(const std::string& code) override { FollowCode(code); }
    // Without a file set the answer is false; the null test must stay on the left so that the call
    // is skipped.
    [[nodiscard]] bool UseHindu() const override { return _localizationFiles && _localizationFiles->UseHindu(); }
    [[nodiscard]] bool UseHijriCalendar() const override {
        return _localizationFiles && _localizationFiles->UseHijriCalendar();
    }
    [[nodiscard]] std::optional<std::string> GetSeparator(SeparatorType type) const override;
    // The interface method is pure virtual and the base's is unrelated to it, so without this
    // override the class would be abstract. The qualified name matters: a plain TryGetValue here
    // would call itself without end.
    bool TryGetValue(const std::string& key, std::string& value) const override {
        return LocalizationTextFileProviderBase::TryGetValue(key, value);
    }
    [[nodiscard]] std::string GetActualFileCode() const override { return _actualFileCode; }
    [[nodiscard]] std::vector<std::string> GetAllFileCodes() const override;

protected:
    // Keeps the whole code list next to the single actual code: for the English file, {en, enus}
    // beside en.
    void OnActualCodeSet(ILocalizationTextFile& file) override { _actualCodes = file.LanguageCodes(); }
    bool HasFontForCode(const std::string& code) override;

private:
    std::shared_ptr<ILanguageDetector> _languageDetector;
    std::shared_ptr<CultureInfoConfig> _cultureInfoConfig;
    std::shared_ptr<LocalizationSettingsChecker> _settingsChecker;
    std::vector<std::string> _actualCodes;
};

// A feature's own texts, kept apart from the main file. It has no language detector: the language
// is given to it from outside, first through Initialize and then through SetLanguageCode.
class AdditionalLocalizationTextFileProvider : public LocalizationTextFileProviderBase,
                                               public IAdditionalLocalizationProvider {
public:
    // Two strings stand side by side, so a swap compiles: type comes back from ProviderName and
    // name from InternalName.
    AdditionalLocalizationTextFileProvider(std::string type, std::string name,
                                           std::shared_ptr<ILocalizationFiles> files, int priority);

    // Runs once: the default file, then load by the given code.
    void Initialize(const std::string& actualCode);
    [[nodiscard]] int ProviderPriority() const override { return _priority; }
    [[nodiscard]] std::string ProviderName() const override { return _type; }
    [[nodiscard]] std::string InternalName() const override { return _name; }
    [[nodiscard]] bool HasAnyLanguageFile() const override;
    void SetLanguageCode(const std::string& languageCode) override { FollowCode(languageCode); }
    // Tells whether the source itself has the language. It can be false while texts are still
    // found, because the default file may be the one loaded.
    bool HasLanguageCode(const std::string& languageCode) override;
    bool TryGetValue(const std::string& key, std::string& value) const override {
        return LocalizationTextFileProviderBase::TryGetValue(key, value);
    }
    [[nodiscard]] std::string ActualCode() const { return _actualCode; }

private:
    std::string _type, _name;
    int _priority;
    // The optional keeps "not collected" apart from "collected and empty", which a bare set could
    // not do.
    std::optional<std::set<std::string>> _languageCodes;
};

}  // namespace Quillfern::Localization
