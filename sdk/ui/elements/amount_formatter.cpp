/*
 * Turns a whole amount into a short counter text such as 1.5K, using a mask, suffixes and a
 * decimal separator from the localization. The amount is split into a whole part, one decimal
 * digit and a suffix, the number is joined from these, and the mask places the plus sign, number
 * and suffix.
 */
#include "sdk/ui/elements/amount_formatter.h"

#include <vector>

#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::UI {

namespace {
using Localization::LocalizationControllerBase;

// Empty when there is no localization; an empty mask then makes the whole counter text empty.
std::string Text(const char* key) {
    auto* localization = LocalizationControllerBase::Instance();
    return localization ? localization->GetValueByKey(key) : std::string();
}
bool IsArabic() {
    auto* localization = LocalizationControllerBase::Instance();
    return localization && localization->IsArabic();
}
std::string DecimalSeparator() {
    auto* localization = LocalizationControllerBase::Instance();
    auto* numbers = localization ? localization->NumberFormatter() : nullptr;
    return numbers ? numbers->DecimalSeparator() : std::string(".");
}
}  // namespace

// Replaces {0} to {9} by the argument of that index. With "+", "1.5" and "K", the pattern
// {0}{1}{2} gives +1.5K. An index without an argument stays in the text as written, and inserted
// text is not searched for placeholders.
std::string FillPlaceholders(const std::string& pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (index < values.size()) {
                out += values[index];
                // Together with the loop's own step this passes the three characters of the
                // placeholder.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string AmountFormatter::GetAmountLocalized(std::int32_t amount, bool withPlus) {
    const auto mask = Text(CounterMaskKey);
    auto symbolK = Text(CounterKKey);
    auto symbolM = Text(CounterMKey);
    if (IsArabic()) {
        // The suffixes are shaped on their own, before the mask joins them to the digits.
        symbolK = Localization::ArabicShaper::Shape(symbolK, false, false, true, false);
        symbolM = Localization::ArabicShaper::Shape(symbolM, false, false, true, false);
    }
    return GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus);
}

std::string AmountFormatter::GetCounterFormatted(std::int32_t amount, const std::string& mask,
                                                 const std::string& symbolK, const std::string& symbolM,
                                                 bool withPlus) {
    const auto values = GetCounterValuesFormatted(amount, symbolK, symbolM);
    // Same limit as in GetCounterValuesFormatted. Negative amounts fall below it too, so -5000 is
    // written in full.
    const bool hasSuffix = amount >= 1000;
    std::string number;
    if (!hasSuffix)
        number = std::to_string(amount);
    else if (values.Decimal != 0)
        number = FormatDecimal(values.Whole, values.Decimal);
    else
        number = std::to_string(values.Whole);
    return FillPlaceholders(mask, {withPlus ? "+" : "", number, hasSuffix ? values.Suffix : ""});
}

CounterValues AmountFormatter::GetCounterValuesFormatted(std::int32_t value, const std::string& symbolK,
                                                         const std::string& symbolM) {
    if (value < 1000) return {value, 0, ""};
    // Integer division cuts off and never rounds up: 1999 gives 1 and 9, and 999999 gives 999 and
    // 9, not 1M. 2050000 gives 2 and 0, shown without a decimal.
    if (value < 1'000'000) return {value / 1000, (value % 1000) / 100, symbolK};
    return {value / 1'000'000, (value % 1'000'000) / 100'000, symbolM};
}

// The second number is a single digit from 1 to 9 when it comes from GetCounterFormatted, so it
// needs no leading zeros.
std::string AmountFormatter::FormatDecimal(std::int32_t first, std::int32_t second) {
    return std::to_string(first) + DecimalSeparator() + std::to_string(second);
}

}  // namespace Quillfern::UI
