#pragma once
// Compact amount texts of the cards ("+1.5K"): thousands and millions with
// one truncated decimal digit, the language's decimal separator and the
// counter mask of the localization ("{0}" sign, "{1}" number, "{2}" suffix).

#include <cstdint>
#include <string>

namespace Quillfern::Ui::Widgets {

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
    [[nodiscard]] std::string GetAmountLocalized(std::int32_t amount, bool withPlus) override;

    // Fills the mask's "{0}", "{1}" and "{2}" (each wherever and however often
    // it stands; other text is kept as written).
    [[nodiscard]] static std::string GetCounterFormatted(std::int32_t amount, const std::string& mask,
                                                         const std::string& symbolK, const std::string& symbolM,
                                                         bool withPlus);
    [[nodiscard]] static CounterValues GetCounterValuesFormatted(std::int32_t value, const std::string& symbolK,
                                                                 const std::string& symbolM);
    [[nodiscard]] static std::string FormatDecimal(std::int32_t first, std::int32_t second);
};

// Replaces "{i}" by args[i] in `pattern`; other braces are kept.
[[nodiscard]] std::string FillPlaceholders(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace Quillfern::Ui::Widgets
