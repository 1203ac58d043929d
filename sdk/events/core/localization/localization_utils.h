#pragma once
// LocalizationUtils: the names of an event's localization group and parts,
// and compact counter texts ("+1.5K") in the current language.

#include <cstdint>
#include <string>
#include <utility>

#include "sdk/ui/standard/amount_formatter.h"

namespace Quillfern::Events::Core {

// An amount split for its counter text: Scaled when shown in thousands or
// millions (then Symbol is symbolK or symbolM).
struct CounterValues {
    std::int32_t Whole = 0;
    std::int32_t Tenth = 0;
    bool Scaled = false;
    std::string Symbol;
};

struct LocalizationUtils {
    static constexpr const char* ProviderPrefix = "um_events";
    static constexpr const char* MainPart = "main";

    // "um_events_<type>_<id>" with both ids in decimal.
    [[nodiscard]] static std::string GetProviderName(std::uint32_t type, std::uint32_t id);
    // The internal name of a part's source and whether it is the main one:
    // an empty part is ("main", true).
    [[nodiscard]] static std::pair<std::string, bool> GetProviderPart(const std::string& part);

    // The mask filled with {0} = "+" (with withPlus), {1} = the number and
    // {2} = the symbol: below 1000 the whole amount; then thousands with
    // symbolK, from 1,000,000 millions with symbolM, with one cut (not
    // rounded) tenth digit after the language's decimal separator when it
    // is not 0.
    [[nodiscard]] static std::string GetCounterFormatted(std::int32_t amount, const std::string& mask,
                                                         const std::string& symbolK, const std::string& symbolM,
                                                         bool withPlus);
    [[nodiscard]] static CounterValues GetCounterValuesFormatted(std::int32_t value, const std::string& symbolK,
                                                                 const std::string& symbolM);
    // whole, the decimal separator, tenth.
    [[nodiscard]] static std::string FormatDecimal(std::int32_t whole, std::int32_t tenth);
};

}  // namespace Quillfern::Events::Core
