/*
 * Composes the names of an event's localization group and parts itself, and passes counter texts
 * on to the UI kit's amount formatter, so number rules are not repeated here. It keeps no state.
 */
#include "sdk/events/core/localization/localization_utils.h"

#include <fmt/format.h>

namespace Quillfern::Events::Core {

std::string LocalizationUtils::GetProviderName(std::uint32_t type, std::uint32_t id) {
    return fmt::format("{0}_{1}_{2}", ProviderPrefix, type, id);
}

std::pair<std::string, bool> LocalizationUtils::GetProviderPart(const std::string& part) {
    // The flag tells the default apart from a part that is itself named "main", which gives
    // ("main", false).
    if (part.empty()) return {MainPart, true};
    return {part, false};
}

// The counter rule is the UI kit's amount formatter's; the event texts use it unchanged.
std::string LocalizationUtils::GetCounterFormatted(std::int32_t amount, const std::string& mask,
                                                   const std::string& symbolK, const std::string& symbolM,
                                                   bool withPlus) {
    return UI::AmountFormatter().GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus);
}

CounterValues LocalizationUtils::GetCounterValuesFormatted(std::int32_t value, const std::string& symbolK,
                                                           const std::string& symbolM) {
    const auto values = UI::AmountFormatter().GetCounterValuesFormatted(value, symbolK, symbolM);
    // Filled by position: Whole, Tenth, Scaled, Symbol. Scaled is worked out here: 999 gives
    // false, 1000 true.
    return {values.Whole, values.Decimal, value >= 1000, values.Suffix};
}

std::string LocalizationUtils::FormatDecimal(std::int32_t whole, std::int32_t tenth) {
    return UI::AmountFormatter().FormatDecimal(whole, tenth);
}

}  // namespace Quillfern::Events::Core
