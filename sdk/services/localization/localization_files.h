/*
 * Describes language files behind one interface, so flags and codes can be read without knowing
 * whether the texts are JSON, binary or supplied by a provider object. A text file adds an asset
 * and CreateData, which turns that asset into data when asked. The LocalizationFilesOf template
 * gathers entries of one kind, adds two flags for the whole set and hands the entries out as base
 * pointers. Entries are shared, not copied, so a change made to one through its setters is seen by
 * every holder.
 */
#pragma once
// Language file entries and file sets: JSON text files (additional sources
// of features) and binary files (the game's main texts).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/services/localization/localization_data.h"
#include "sdk/services/localization/localization_language.h"
#include "sdk/services/localization/text_asset.h"

namespace Quillfern::Localization {

// Metadata only, with no access to the texts. The getters return by value, so a result stays valid
// after the entry is changed or destroyed.
class ILocalizationFile {
public:
    virtual ~ILocalizationFile() = default;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> Languages() const = 0;
    [[nodiscard]] virtual std::string LanguageCode() const = 0;
    [[nodiscard]] virtual std::string LanguageCodeFull() const = 0;
    [[nodiscard]] virtual std::vector<std::string> LanguageCodes() const = 0;
    [[nodiscard]] virtual bool IsArabic() const = 0;
    [[nodiscard]] virtual bool IsDefault() const = 0;
    [[nodiscard]] virtual std::string FileCode() const = 0;
};

// File and CreateData are not const, which leaves an entry free to create or drop its asset behind
// these calls.
class ILocalizationTextFile : public ILocalizationFile {
public:
    [[nodiscard]] virtual std::shared_ptr<TextAsset> File() = 0;
    // Has an effect only in the provider-backed entry; the JSON and binary entries do nothing here
    // and keep their asset.
    virtual void UnloadFiles() = 0;
    // Loads and parses the asset; nothing on failure (reported as parse_error).
    virtual std::optional<LocalizationData> CreateData() = 0;
};

class ILocalizationFiles {
public:
    virtual ~ILocalizationFiles() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<ILocalizationFile>> Files() const = 0;
    [[nodiscard]] virtual bool UseHindu() const = 0;
    [[nodiscard]] virtual bool UseHijriCalendar() const = 0;
};

class ITextFileProvider {
public:
    virtual ~ITextFileProvider() = default;
    virtual std::string GetTextFileString() = 0;
};

// A JSON file entry; its code text is a comma-separated list (en,en_us).
class LocalizationTextFile : public ILocalizationTextFile {
public:
    LocalizationTextFile() = default;
    // Leaves the language list empty: Languages() returns nothing until SetLanguages is called.
    LocalizationTextFile(std::string languageCode, std::shared_ptr<TextAsset> file, bool isArabic, bool isDefault)
        : _languageCode(std::move(languageCode)), _file(std::move(file)), _isArabic(isArabic), _isDefault(isDefault) {}

    [[nodiscard]] std::vector<LocalizationLanguage> Languages() const override { return _languages; }
    [[nodiscard]] std::string LanguageCode() const override;
    // The stored text, not split: an entry made with "en,en_us" returns exactly that string here.
    [[nodiscard]] std::string LanguageCodeFull() const override { return _languageCode; }
    [[nodiscard]] std::vector<std::string> LanguageCodes() const override;
    [[nodiscard]] bool IsArabic() const override { return _isArabic; }
    [[nodiscard]] bool IsDefault() const override { return _isDefault; }
    // Named after the asset, so an entry without one gives an empty string instead of
    // dereferencing null.
    [[nodiscard]] std::string FileCode() const override { return _file ? _file->Name() : std::string(); }
    [[nodiscard]] std::shared_ptr<TextAsset> File() override { return _file; }
    void UnloadFiles() override {}
    std::optional<LocalizationData> CreateData() override;

    // Replaces the whole list as given. None of the setters here lower-cases or checks its value.
    void SetLanguages(std::vector<LocalizationLanguage> languages) { _languages = std::move(languages); }
    void SetLanguageCode(std::string code) { _languageCode = std::move(code); }
    void SetFile(std::shared_ptr<TextAsset> file) { _file = std::move(file); }
    void SetIsArabic(bool value) { _isArabic = value; }
    void SetIsDefault(bool value) { _isDefault = value; }

private:
    std::vector<LocalizationLanguage> _languages;
    std::string _languageCode;
    std::shared_ptr<TextAsset> _file;
    bool _isArabic = false;
    bool _isDefault = false;
};

// A binary file entry; its code list is built from its languages.
class LocalizationTextRichTextFile : public ILocalizationTextFile {
public:
    LocalizationTextRichTextFile() = default;
    LocalizationTextRichTextFile(std::vector<LocalizationLanguage> languages, std::string languageCode,
                                 std::shared_ptr<TextAsset> binaryFile, bool isArabic, bool isDefault)
        : _languages(std::move(languages)),
          _languageCode(std::move(languageCode)),
          _binaryFile(std::move(binaryFile)),
          _isArabic(isArabic),
          _isDefault(isDefault) {}
    // The reference is const, so the non-const File, UnloadFiles and CreateData cannot be called
    // through it; only the metadata can be read.
    static const LocalizationTextRichTextFile& Default();

    [[nodiscard]] std::vector<LocalizationLanguage> Languages() const override { return _languages; }
    // The reverse of the JSON entry: here the main code is what is stored, and the full code is
    // what gets built.
    [[nodiscard]] std::string LanguageCode() const override { return _languageCode; }
    [[nodiscard]] std::string LanguageCodeFull() const override;
    [[nodiscard]] std::vector<std::string> LanguageCodes() const override;
    [[nodiscard]] bool IsArabic() const override { return _isArabic; }
    [[nodiscard]] bool IsDefault() const override { return _isDefault; }
    [[nodiscard]] std::string FileCode() const override { return _binaryFile ? _binaryFile->Name() : std::string(); }
    [[nodiscard]] std::shared_ptr<TextAsset> File() override { return _binaryFile; }
    void UnloadFiles() override {}
    std::optional<LocalizationData> CreateData() override;
    // Checks of the content tools.
    [[nodiscard]] bool IsValid(std::string& error) const;

private:
    std::vector<LocalizationLanguage> _languages;
    std::string _languageCode;
    std::shared_ptr<TextAsset> _binaryFile;
    bool _isArabic = false;
    bool _isDefault = false;
};

// A JSON file whose text comes from an ITextFileProvider.
class SimpleLocalizationTextFile : public ILocalizationTextFile {
public:
    SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider, std::string name, std::string languageCode,
                               std::vector<LocalizationLanguage> languages, bool isArabic, bool isDefault);
    // Takes flags, languages, codes and asset name from a binary entry.
    SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider, const ILocalizationFile& from);

    [[nodiscard]] std::vector<LocalizationLanguage> Languages() const override { return _languages; }
    [[nodiscard]] std::string LanguageCode() const override { return _languageCode; }
    [[nodiscard]] std::string LanguageCodeFull() const override { return _languageCodeFull; }
    [[nodiscard]] std::vector<std::string> LanguageCodes() const override { return _languageCodes; }
    [[nodiscard]] bool IsArabic() const override { return _isArabic; }
    [[nodiscard]] bool IsDefault() const override { return _isDefault; }
    [[nodiscard]] std::string FileCode() const override { return _name; }
    [[nodiscard]] std::shared_ptr<TextAsset> File() override;
    // Gives up only this entry's reference; the asset lives on while another shared pointer holds
    // it. Name, codes, languages and provider stay, so the metadata getters answer as before.
    void UnloadFiles() override { _file.reset(); }
    std::optional<LocalizationData> CreateData() override;

private:
    // Shared ownership keeps the provider alive at least as long as the entry.
    std::shared_ptr<ITextFileProvider> _provider;
    std::shared_ptr<TextAsset> _file;
    // The name is held here and not taken from the asset, so FileCode works with no asset loaded,
    // for example after UnloadFiles.
    std::string _name, _languageCode, _languageCodeFull;
    std::vector<std::string> _languageCodes;
    std::vector<LocalizationLanguage> _languages;
    bool _isArabic = false, _isDefault = false;
};

// A file set: the two settings-asset sets and the one built in code share it.
template <typename TFile>
class LocalizationFilesOf : public ILocalizationFiles {
public:
    // Filled directly by whoever builds the set. Files() keeps this order and does not filter, so
    // a null pointer put in here would come out as null.
    std::vector<std::shared_ptr<TFile>> FilesList;
    bool UseHinduFlag = false;
    bool UseHijriCalendarFlag = false;

    // A fresh copy of the list on every call.
    [[nodiscard]] std::vector<std::shared_ptr<ILocalizationFile>> Files() const override {
        // The braces choose the iterator-range constructor, which converts each pointer to the
        // base interface; TFile must therefore derive publicly from ILocalizationFile. Adding to
        // or removing from the returned vector leaves FilesList alone, but both point to the same
        // entries.
        return {FilesList.begin(), FilesList.end()};
    }
    [[nodiscard]] bool UseHindu() const override { return UseHinduFlag; }
    [[nodiscard]] bool UseHijriCalendar() const override { return UseHijriCalendarFlag; }
};

using LocalizationTextFiles = LocalizationFilesOf<LocalizationTextFile>;
using LocalizationRichTextFiles = LocalizationFilesOf<LocalizationTextRichTextFile>;
using SimpleLocalizationFiles = LocalizationFilesOf<ILocalizationTextFile>;

}  // namespace Quillfern::Localization
