/*
 * Checks locale parsing, the command-line override and the order of lookup codes. Variables come
 * from small fake getenv functions, so the results don't depend on the environment of the machine
 * running the tests. Countries and scripts stay as written in Native::Language but are lower case
 * in LocalizationLanguage, hence BR in one place and br in another.
 */
#include "sdk/services/localization/language_detector.h"

#include <gtest/gtest.h>

#include <map>

namespace Quillfern::Localization {
namespace {

// Writes code/country/script and keeps the slashes of empty parts, so "de/DE/" shows that no
// script was found.
std::string Joined(const std::vector<Native::Language>& languages) {
    std::string out;
    for (const auto& l : languages) out += (out.empty() ? "" : " ") + l.Code + "/" + l.Country + "/" + l.Script;
    return out;
}

TEST(LocaleEnvironment, DeviceLanguagesFromTheLocaleVariables) {
    using Env = std::map<std::string, std::string>;
    // Each expected string also fixes the order of preference. In the LC_MESSAGES case LANG is
    // C.UTF-8, which is reduced to C and adds nothing.
    struct Case {
        const char* name;
        Env env;
        const char* languages;
    } cases[] = {
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de/DE/"},
        {"LANGUAGE list first", {{"LANGUAGE", "fr_CA:fr:en"}, {"LANG", "de_DE.UTF-8"}}, "fr/CA/ fr// en// de/DE/"},
        {"LC_ALL over LANG", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja/JP/ en/US/"},
        {"LC_MESSAGES", {{"LC_MESSAGES", "pt_BR"}, {"LANG", "C.UTF-8"}}, "pt/BR/"},
        {"C locale ignores LANGUAGE", {{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        {"repeats dropped", {{"LANGUAGE", "ru_RU"}, {"LANG", "ru_RU.UTF-8"}}, "ru/RU/"},
        {"modifier gives the script", {{"LANG", "sr_RS@latin"}}, "sr/RS/Latn"},
        {"tag with script and country", {{"LANG", "zh-Hant-TW"}}, "zh/TW/Hant"},
        {"nothing set", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto languages = LocaleEnvironment::DeviceLanguages([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            // Null for an unset name matches std::getenv; the returned text belongs to the case,
            // which outlives the call.
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(Joined(languages), c.languages);
    }
}

TEST(LanguageOption, TakesTheOptionOutOfTheArgumentsAndOverridesTheLocale) {
    // Named strings provide the writable char* that argv needs.
    std::string a0 = "harrowdeck", a1 = "--frames", a2 = "5", a3 = "--language", a4 = "pt-BR";
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    int argc = 5;
    const auto code = LanguageOption::Take(argc, argv);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, "pt-BR");
    // The option and its value are both removed, so 5 becomes 3 and the null moves to index 3.
    EXPECT_EQ(argc, 3);
    EXPECT_STREQ(argv[2], "5");
    EXPECT_EQ(argv[3], nullptr);

    auto getenv = [](const char* name) -> const char* { return std::string(name) == "LANG" ? "de_DE.UTF-8" : nullptr; };
    LanguageDetector overridden(LanguageOption::DeviceLanguages(code, getenv));
    // One entry, although LANG would supply German, shows that the override replaces the locale
    // instead of preceding it.
    ASSERT_EQ(overridden.GetLanguages().size(), 1u);
    EXPECT_EQ(overridden.GetLanguages()[0], (LocalizationLanguage{"pt", "br", ""}));
    LanguageDetector fromLocale(LanguageOption::DeviceLanguages(std::nullopt, getenv));
    EXPECT_EQ(fromLocale.GetLanguages()[0], (LocalizationLanguage{"de", "de", ""}));
}

TEST(LanguageDetector, CodesPerPreferredLanguage) {
    LanguageDetector detector([] {
        return std::vector<Native::Language>{{"zh", "TW", "", "Hant"}, {"en", "", "", ""}};
    });
    EXPECT_EQ(detector.GetLocalizationCodes(), (std::vector<std::string>{"zh_Hant", "zh_TW", "zh", "en"}));
    EXPECT_EQ(detector.GetLanguages()[0], (LocalizationLanguage{"zh", "tw", "hant"}));
}

}  // namespace
}  // namespace Quillfern::Localization
