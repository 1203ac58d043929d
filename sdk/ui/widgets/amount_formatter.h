#pragma once
// Compact amount texts of the cards ("+1.5K"): the kit's rule (thousands and
// millions with one truncated decimal digit, the language's decimal separator
// and the counter mask of the localization), with its steps fixed.

#include <cstdint>
#include <string>

#include "sdk/ui/elements/amount_formatter.h"

namespace Quillfern::Ui::Widgets {

using IAmountFormatter = Quillfern::UI::IAmountFormatter;
using CounterValues = Quillfern::UI::CounterValues;
using Quillfern::UI::FillPlaceholders;

class AmountFormatter : public IAmountFormatter {
public:
    [[nodiscard]] std::string GetAmountLocalized(std::int32_t amount, bool withPlus) override {
        return Quillfern::UI::AmountFormatter{}.GetAmountLocalized(amount, withPlus);
    }
    [[nodiscard]] static std::string GetCounterFormatted(std::int32_t amount, const std::string& mask,
                                                         const std::string& symbolK, const std::string& symbolM,
                                                         bool withPlus) {
        return Quillfern::UI::AmountFormatter{}.GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus);
    }
    [[nodiscard]] static CounterValues GetCounterValuesFormatted(std::int32_t value, const std::string& symbolK,
                                                                 const std::string& symbolM) {
        return Quillfern::UI::AmountFormatter{}.GetCounterValuesFormatted(value, symbolK, symbolM);
    }
    [[nodiscard]] static std::string FormatDecimal(std::int32_t first, std::int32_t second) {
        return Quillfern::UI::AmountFormatter{}.FormatDecimal(first, second);
    }
};

}  // namespace Quillfern::Ui::Widgets
