#pragma once
// Compact amount texts ("+1.5K"): thousands and millions with one truncated
// decimal digit, the language's decimal separator and the counter mask of
// the localization ("{0}" sign, "{1}" number, "{2}" suffix). The kit's
// formatter; each step is virtual so that a kind of it can replace one. The
// event cards' formatter follows the same rule through this one.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Quillfern::UI {

class IAmountFormatter {
public:
    virtual ~IAmountFormatter() = default;
    [[nodiscard]] virtual std::string GetAmountLocalized(std::int32_t amount, bool withPlus) = 0;
};

// The split of an amount into its whole part, one decimal digit and a
// suffix (empty below a thousand).
struct CounterValues {
    std::int32_t Whole = 0;
    std::int32_t Decimal = 0;
    std::string Suffix;
};

class AmountFormatter : public IAmountFormatter {
public:
    static constexpr const char* CounterMaskKey = "um_counter_mask";
    static constexpr const char* CounterKKey = "um_counter_k";
    static constexpr const char* CounterMKey = "um_counter_m";

    // The mask and suffixes of the current language (the suffixes shaped in Arabic).
    [[nodiscard]] std::string GetAmountLocalized(std::int32_t amount, bool withPlus) override;

    // Fills the mask's "{0}", "{1}" and "{2}" (each wherever and however often
    // it stands; other text is kept as written).
    [[nodiscard]] virtual std::string GetCounterFormatted(std::int32_t amount, const std::string& mask,
                                                          const std::string& symbolK, const std::string& symbolM,
                                                          bool withPlus);
    [[nodiscard]] virtual CounterValues GetCounterValuesFormatted(std::int32_t value, const std::string& symbolK,
                                                                  const std::string& symbolM);
    [[nodiscard]] virtual std::string FormatDecimal(std::int32_t first, std::int32_t second);
};

// Replaces "{i}" by args[i] in `pattern`; other braces are kept.
[[nodiscard]] std::string FillPlaceholders(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace Quillfern::UI
