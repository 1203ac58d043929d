/*
 * Lower-cases language values and compares them in tiers, from code with script or country down to
 * the code alone. In these tiers an empty code, or an empty part being compared, never matches,
 * not even another empty one. The comparisons are case-sensitive, so both sides must first go
 * through FromDevice or FixValues.
 */
#include "sdk/services/localization/localization_language.h"

#include <algorithm>
#include <cctype>

#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Localization {

std::string ToLower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

LocalizationLanguage LocalizationLanguage::FromDevice(const Native::Language& language) {
    return {ToLower(language.Code), ToLower(language.Country), ToLower(language.Script)};
}

bool LocalizationLanguage::IsMatchCodeAndScript(const LocalizationLanguage& other) const {
    return !Code.empty() && !other.Code.empty() && !Script.empty() && !other.Script.empty() && Code == other.Code &&
           Script == other.Script;
}

bool LocalizationLanguage::IsMatchCodeAndCountry(const LocalizationLanguage& other) const {
    return !Code.empty() && !other.Code.empty() && !Country.empty() && !other.Country.empty() && Code == other.Code &&
           Country == other.Country;
}

bool LocalizationLanguage::IsMatchOnlyOneCode(const LocalizationLanguage& other) const {
    // Only this side must lack country and script: a plain "en" matches device en/us, while "pt"
    // with country "br" does not match pt/pt.
    return Country.empty() && Script.empty() && !Code.empty() && !other.Code.empty() && Code == other.Code;
}

bool LocalizationLanguage::IsMatchCode(const LocalizationLanguage& other) const {
    return !Code.empty() && !other.Code.empty() && Code == other.Code;
}

void LocalizationLanguage::FixValues() {
    Code = ToLower(Code);
    Country = ToLower(Country);
    Script = ToLower(Script);
}

bool LocalizationLanguage::IsValid(std::string& error) const {
    if (Code.empty()) {
        error = "Code is null or empty";
        return false;
    }
    error.clear();
    return true;
}

}  // namespace Quillfern::Localization
