/*
 * Turns the device's language settings into ordered language lists and lookup codes. A
 * LanguageDetector holds a source function and calls it again on each query, so nothing is cached
 * between calls. The source built by LanguageOption tries the command-line code first and
 * otherwise walks the locale variables, passing each value through ParseLocaleName. Take edits
 * argc and argv in place, so it has to run before other code reads the arguments.
 */
#include "sdk/services/localization/language_detector.h"

#include <cstdlib>
#include <cstring>

namespace Quillfern::Localization {

// The lambda shares ownership of the utilities, so they live as long as the detector; a null
// pointer gives an empty list.
LanguageDetector::LanguageDetector(std::shared_ptr<Native::IQuillUtils> utils)
    : _source([utils = std::move(utils)] {
          return utils ? utils->GetDevicePreferredLanguages() : std::vector<Native::Language>{};
      }) {}

std::vector<std::string> LanguageDetector::GetLocalizationCodes() {
    std::vector<std::string> codes;
    for (const auto& l : _source ? _source() : std::vector<Native::Language>{}) {
        // The most specific codes come first, with script ahead of country: zh with TW and Hant
        // gives zh_Hant, zh_TW, zh.
        if (!l.Script.empty()) codes.push_back(l.Code + "_" + l.Script);
        if (!l.Country.empty()) codes.push_back(l.Code + "_" + l.Country);
        codes.push_back(l.Code);
    }
    return codes;
}

std::vector<LocalizationLanguage> LanguageDetector::GetLanguages() {
    std::vector<LocalizationLanguage> languages;
    for (const auto& l : _source ? _source() : std::vector<Native::Language>{})
        languages.push_back(LocalizationLanguage::FromDevice(l));
    return languages;
}

std::optional<Native::Language> LocaleEnvironment::ParseLocaleName(const std::string& name) {
    std::string text = name;
    std::string modifier;
    // The modifier follows the encoding, so it is taken off first: sr_RS.UTF-8@latin gives "latin"
    // and sr_RS.UTF-8, and the next cut leaves sr_RS. Cutting at the dot first would lose it.
    if (auto at = text.find('@'); at != std::string::npos) {
        modifier = text.substr(at + 1);
        text.resize(at);
    }
    if (auto dot = text.find('.'); dot != std::string::npos) text.resize(dot);
    // Tested after the cuts so that C.UTF-8 counts as the C locale too.
    if (text.empty() || text == "C" || text == "POSIX") return std::nullopt;
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == '_' || c == '-') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    Native::Language language;
    language.Code = pieces[0];
    if (language.Code.empty()) return std::nullopt;
    for (size_t i = 1; i < pieces.size(); ++i) {
        // A four-character piece is taken as the script and the next other piece as the country,
        // so zh-Hant-TW gives Hant and TW. Further pieces are ignored once both are set.
        if (pieces[i].size() == 4 && language.Script.empty()) {
            language.Script = pieces[i];
        } else if (language.Country.empty()) {
            language.Country = pieces[i];
        }
    }
    // glibc names scripts by modifier: sr_RS@latin, uz_UZ@cyrillic.
    if (language.Script.empty()) {
        if (modifier == "latin") language.Script = "Latn";
        if (modifier == "cyrillic") language.Script = "Cyrl";
    }
    return language;
}

std::vector<Native::Language> LocaleEnvironment::DeviceLanguages(const Getenv& getenv) {
    std::vector<std::string> names;
    auto read = [&](const char* variable) -> std::string {
        const char* value = getenv ? getenv(variable) : nullptr;
        return value ? std::string(value) : std::string();
    };
    // LANGUAGE is a priority list; glibc ignores it under the C locale.
    const std::string lcAll = read("LC_ALL"), lcMessages = read("LC_MESSAGES"), lang = read("LANG");
    const std::string& effective = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    if (effective != "C" && effective != "POSIX") {
        const std::string list = read("LANGUAGE");
        std::string::size_type start = 0;
        // For "fr_CA:fr:en" start moves through 0, 6 and 9, and the missing colon after "en" ends
        // the loop. Empty entries are added here and dropped later by ParseLocaleName.
        while (start <= list.size() && !list.empty()) {
            const auto colon = list.find(':', start);
            names.push_back(list.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
    }
    // All three are added, not just the effective one, so LC_ALL=ja_JP with LANG=en_US still
    // offers English second.
    names.push_back(lcAll);
    names.push_back(lcMessages);
    names.push_back(lang);
    std::vector<Native::Language> languages;
    for (const auto& name : names) {
        auto language = ParseLocaleName(name);
        if (!language) continue;
        bool seen = false;
        for (const auto& l : languages) {
            // Encodings are gone by now, so ru_RU and ru_RU.UTF-8 are equal; the first one keeps
            // its place.
            seen = seen || (l.Code == language->Code && l.Country == language->Country && l.Script == language->Script);
        }
        if (!seen) languages.push_back(*language);
    }
    return languages;
}

std::vector<Native::Language> LocaleEnvironment::DeviceLanguages() {
    return DeviceLanguages([](const char* name) -> const char* { return std::getenv(name); });
}

std::optional<std::string> LanguageOption::Take(int& argc, char** argv) {
    std::optional<std::string> code;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        // A final "--language" with no value after it isn't consumed and stays in the arguments.
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) {
            code = argv[++i];
            continue;
        }
        argv[out++] = argv[i];
    }
    if (argc > 0) {
        argc = out;
        // Keeps the list null-terminated, as argv is in main. out never exceeds the old argc, so
        // this slot lies within the original array.
        argv[argc] = nullptr;
    }
    return code;
}

LanguageDetector::Source LanguageOption::DeviceLanguages(std::optional<std::string> override,
                                                         LocaleEnvironment::Getenv getenv) {
    return [override = std::move(override), getenv = std::move(getenv)]() -> std::vector<Native::Language> {
        // An override that doesn't parse, such as "C", falls through to the locale environment.
        if (override) {
            if (auto language = LocaleEnvironment::ParseLocaleName(*override)) return {*language};
        }
        return getenv ? LocaleEnvironment::DeviceLanguages(getenv) : LocaleEnvironment::DeviceLanguages();
    };
}

}  // namespace Quillfern::Localization

namespace Harrowdeck::Localization {

const std::vector<std::string>& HarrowdeckLanguageDetector::AsianLocales() {
    static const std::vector<std::string> locales = {"ja", "ko", "zh", "zhhant"};
    return locales;
}

}  // namespace Harrowdeck::Localization
