/*
 * Holds the text routines behind the enum templates: splitting the stringized member list,
 * comparing names and reading numbers.
 */
#include "sdk/core/extensions/enum_ext.h"

#include <charconv>

namespace Quillfern::Extensions::Detail {

std::vector<std::string> SplitMemberNames(std::string_view joined) {
    std::vector<std::string> names;
    std::string current;
    for (char c : joined) {
        if (c == ',') {
            names.push_back(current);
            current.clear();
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            // Dropping white space turns "None, Phone" into "None" and "Phone", ready to pair with
            // the values by position.
            current.push_back(c);
        }
    }
    // No comma follows the last name, so it is added here.
    if (!current.empty()) names.push_back(current);
    return names;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if (!(first == '-' || first == '+' || (first >= '0' && first <= '9'))) return std::nullopt;
    if (first == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters or overflow give nullopt, and Parse then tries the text as a member
    // name.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Quillfern::Extensions::Detail
