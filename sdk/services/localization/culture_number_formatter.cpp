/*
 * Formats numbers with ICU's English symbols, replacing the group and decimal separators with
 * those of the provider's language. ConfigureCultureInfo copies the separators into the formatter
 * and must run again after a language change, because Format reads only those copies. The
 * FormatNumber overloads all end in Format, which parses the pattern and builds a fresh ICU
 * formatter on each call.
 */
#include "sdk/services/localization/culture_number_formatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/unistr.h>

#include <cstdlib>

#include "sdk/services/localization/localization_file_provider.h"

namespace Quillfern::Localization {

const std::string& CultureInfoData::languageCode() {
    if (!_codesString) {
        std::string joined;
        if (languageCodes) {
            for (const auto& code : *languageCodes) {
                if (!joined.empty()) joined += ',';
                joined += code;
            }
        }
        // The result is stored even when it is empty, and later edits to languageCodes do not show
        // in it. Codes "de" and "at" give "de,at".
        _codesString = std::move(joined);
    }
    return *_codesString;
}

std::optional<std::string> CultureInfoConfig::GetSeparator(const std::string& code, SeparatorType type) const {
    if (!CulturesInfo) return std::nullopt;
    for (const auto& entry : *CulturesInfo) {
        if (!entry.languageCodes || entry.languageCodes->empty() || !entry.separators) continue;
        bool listed = false;
        for (const auto& c : *entry.languageCodes) listed = listed || c == code;
        if (!listed) continue;
        for (const auto& info : *entry.separators) {
            // An entry that lists the code but lacks this type does not end the search, so the
            // group and decimal separators may come from different entries.
            if (info.type == type) return info.separator;
        }
    }
    return std::nullopt;
}

CultureNumberFormatter::CultureNumberFormatter(ILocalizationFileProvider* provider) : _provider(provider) {}
CultureNumberFormatter::~CultureNumberFormatter() = default;

void CultureNumberFormatter::ConfigureCultureInfo() {
    // Starting from the defaults keeps the previous language's separators from lingering when the
    // provider returns none or an empty one.
    _group = ",";
    _decimal = ".";
    if (!_provider) return;
    if (auto group = _provider->GetSeparator(SeparatorType::NumberGroupSeparator); group && !group->empty())
        _group = *group;
    if (auto decimal = _provider->GetSeparator(SeparatorType::NumberDecimalSeparator); decimal && !decimal->empty())
        _decimal = *decimal;
}

namespace {

struct Pattern {
    char kind = 'N';
    int precision = -1;
};

Pattern ParsePattern(const std::string& text) {
    Pattern p;
    // The kind '?' marks a pattern that cannot be used, and Format then picks a default. A
    // precision of -1 means none was given.
    if (text.empty()) return {'?', -1};
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (k != 'N' && k != 'F' && k != 'D') return {'?', -1};
    p.kind = k;
    if (text.size() > 1) {
        const std::string digits = text.substr(1);
        // At most two digits are accepted: "n2" gives N with 2, while "N100" and "Nx" are
        // rejected.
        if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return {'?', -1};
        p.precision = std::atoi(digits.c_str());
    }
    return p;
}

}  // namespace

std::string CultureNumberFormatter::Format(double value, bool isInteger, std::int64_t integer,
                                           const std::string& pattern) const {
    Pattern p = ParsePattern(pattern);
    // Only unusable patterns get zero decimals for integers. A plain "N" is valid and takes two,
    // so 1234 becomes 1,234.00 in English.
    if (p.kind == '?') p = {'N', isInteger ? 0 : 2};
    // D is meant for integers, so a fraction switches to F with the same precision: 3.14159 with
    // "D3" gives 3.142.
    if (p.kind == 'D' && !isInteger) p = {'F', p.precision};
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale("en"), status);
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString::fromUTF8(_group));
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol,
                      icu::UnicodeString::fromUTF8(_group));
    symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, icu::UnicodeString::fromUTF8(_decimal));
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, icu::UnicodeString::fromUTF8(_decimal));
    // The comma here is ICU pattern syntax for grouping by thousands; the printed character comes
    // from the symbols. With "." and "," as separators, 1234.5 under "N2" gives 1.234,50.
    icu::DecimalFormat format(p.kind == 'N' ? u"#,##0" : u"0", symbols, status);
    // One check covers both ICU constructors, since they share the status and ICU calls do nothing
    // once it holds a failure.
    if (U_FAILURE(status)) return std::to_string(value);
    if (p.kind == 'D') {
        // The precision is a minimum width filled with zeros: 42 with "D5" gives 00042, and longer
        // numbers are not cut.
        format.setMinimumIntegerDigits(p.precision < 0 ? 1 : p.precision);
        format.setMaximumFractionDigits(0);
    } else {
        const int digits = p.precision < 0 ? 2 : p.precision;
        format.setMinimumFractionDigits(digits);
        format.setMaximumFractionDigits(digits);
        // Exact ties go to the even digit: with no decimals, 2.5 gives 2 and 3.5 gives 4.
        format.setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
    }
    icu::UnicodeString out;
    if (isInteger) {
        // Integers take their own path because a double holds them exactly only up to 2^53;
        // 9007199254740993 would otherwise end in 2.
        format.format(static_cast<int64_t>(integer), out);
    } else {
        format.format(value, out);
    }
    std::string result;
    out.toUTF8String(result);
    return result;
}

std::string CultureNumberFormatter::FormatNumber(std::int32_t number, const std::string& pattern) const {
    return Format(number, true, number, pattern);
}
std::string CultureNumberFormatter::FormatNumber(std::int64_t number, const std::string& pattern) const {
    return Format(static_cast<double>(number), true, number, pattern);
}
std::string CultureNumberFormatter::FormatNumber(float number, const std::string& pattern) const {
    return Format(number, false, 0, pattern);
}
std::string CultureNumberFormatter::FormatNumber(double number, const std::string& pattern) const {
    return Format(number, false, 0, pattern);
}

}  // namespace Quillfern::Localization
