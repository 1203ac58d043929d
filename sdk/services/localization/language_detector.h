#pragma once
// The device's preferred languages: from the native utilities, or on Linux
// from the locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), with the
// `--language CODE` option in front of both.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/native/utils/quill_utils.h"
#include "sdk/services/localization/localization_file_provider.h"

namespace Quillfern::Localization {

class LanguageDetector : public ILanguageDetector {
public:
    using Source = std::function<std::vector<Native::Language>()>;
    explicit LanguageDetector(Source source) : _source(std::move(source)) {}
    explicit LanguageDetector(std::shared_ptr<Native::IQuillUtils> utils);

    // Per language: code_script (when a script), code_country (when a country), code.
    std::vector<std::string> GetLocalizationCodes() override;
    std::vector<LocalizationLanguage> GetLanguages() override;

private:
    Source _source;
};

// The locale environment of a Linux desktop as a list of preferred languages.
struct LocaleEnvironment {
    using Getenv = std::function<const char*(const char*)>;
    // LANGUAGE's colon-separated entries, then LC_ALL, LC_MESSAGES and LANG;
    // "C", "POSIX" and empty values are skipped, repeats dropped.
    static std::vector<Native::Language> DeviceLanguages(const Getenv& getenv);
    static std::vector<Native::Language> DeviceLanguages();
    // de_DE.UTF-8, sr_RS@latin, zh-Hant-TW, pt-BR; nullopt for C/POSIX/empty.
    static std::optional<Native::Language> ParseLocaleName(const std::string& name);
};

// The `--language CODE` command-line option.
struct LanguageOption {
    // Removes "--language CODE" from the arguments and returns CODE (the last one given).
    static std::optional<std::string> Take(int& argc, char** argv);
    // The device languages: the override alone when given, else the locale environment.
    static LanguageDetector::Source DeviceLanguages(std::optional<std::string> override,
                                                    LocaleEnvironment::Getenv getenv = nullptr);
};

}  // namespace Quillfern::Localization

namespace Harrowdeck::Localization {

// The game's detector: the file set it was built with and a wrapped LanguageDetector.
class HarrowdeckLanguageDetector : public Quillfern::Localization::ILanguageDetector {
public:
    static const std::vector<std::string>& AsianLocales();

    HarrowdeckLanguageDetector(std::shared_ptr<Quillfern::Localization::LanguageDetector> detector,
                               std::shared_ptr<Quillfern::Localization::ILocalizationFiles> files)
        : _detector(std::move(detector)), _localizationFiles(std::move(files)) {}

    [[nodiscard]] const std::shared_ptr<Quillfern::Localization::ILocalizationFiles>& LocalizationFiles() const {
        return _localizationFiles;
    }
    std::vector<std::string> GetLocalizationCodes() override { return _detector->GetLocalizationCodes(); }
    std::vector<Quillfern::Localization::LocalizationLanguage> GetLanguages() override {
        return _detector->GetLanguages();
    }

private:
    std::shared_ptr<Quillfern::Localization::LanguageDetector> _detector;
    std::shared_ptr<Quillfern::Localization::ILocalizationFiles> _localizationFiles;
};

}  // namespace Harrowdeck::Localization
