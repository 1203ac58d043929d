#pragma once
// LocalizationLanguage: one language of a file, or one device language, as
// lower-case code, country and script; and the tiers of the device match.

#include <cstddef>
#include <string>

namespace Quillfern::Native {
struct Language;
}

namespace Quillfern::Localization {

struct LocalizationLanguage {
    std::string Code;
    std::string Country;
    std::string Script;

    LocalizationLanguage() = default;
    LocalizationLanguage(std::string code, std::string country, std::string script)
        : Code(std::move(code)), Country(std::move(country)), Script(std::move(script)) {}
    // A device language: code, country and script lower-cased; the variant is ignored.
    static LocalizationLanguage FromDevice(const Native::Language& language);

    bool operator==(const LocalizationLanguage&) const = default;

    // `this` is a file's language, `other` the device language.
    [[nodiscard]] bool Equals(const LocalizationLanguage& other) const { return *this == other; }
    [[nodiscard]] bool IsMatchCodeAndScript(const LocalizationLanguage& other) const;
    [[nodiscard]] bool IsMatchCodeAndCountry(const LocalizationLanguage& other) const;
    [[nodiscard]] bool IsMatchOnlyOneCode(const LocalizationLanguage& other) const;
    [[nodiscard]] bool IsMatchCode(const LocalizationLanguage& other) const;

    // Code, country and script joined without separator (zh, "", hant: zhhant).
    [[nodiscard]] std::string ToString() const { return Code + Country + Script; }
    void FixValues();
    // False with "Code is null or empty" when the code is empty.
    [[nodiscard]] bool IsValid(std::string& error) const;
};

std::string ToLower(std::string text);

}  // namespace Quillfern::Localization

template <>
struct std::hash<Quillfern::Localization::LocalizationLanguage> {
    std::size_t operator()(const Quillfern::Localization::LocalizationLanguage& l) const noexcept {
        const std::hash<std::string> h;
        return h(l.Code) ^ (h(l.Country) * 31) ^ (h(l.Script) * 131);
    }
};
