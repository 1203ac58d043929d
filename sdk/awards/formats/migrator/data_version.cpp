/*
 * Reads a dotted version text part by part into a scratch value that is returned only once the
 * whole text has parsed; the early exits return the untouched 0.0 default.
 */
#include "sdk/awards/formats/migrator/data_version.h"

#include <charconv>

namespace Quillfern::Awards::Migration {

DataVersion DataVersion::Parse(std::string_view text) {
    DataVersion version;
    DataVersion parsed{{-1, -1, -1, -1}};
    size_t count = 0;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // The empty check catches "", "1..2" and a trailing dot as in "1.6."; the count check
        // stops a fifth part before it is written past the array.
        if (count == parsed.Parts.size() || part.empty()) {
            return version;
        }
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value < 0) {
            return version;
        }
        parsed.Parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    return count >= 2 ? parsed : version;
}

}  // namespace Quillfern::Awards::Migration
