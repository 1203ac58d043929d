#pragma once
// The dotted version numbers of stored award data ("1.6.0", "2.2.0").

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

namespace Quillfern::Awards::Migration {

// Major, minor, build and revision; a part the text did not give is -1 and
// so counts below any part that is given (2.2 < 2.2.0).
struct DataVersion {
    std::array<std::int32_t, 4> Parts{0, 0, -1, -1};

    // Two to four dot-separated non-negative decimal numbers; nothing else
    // parses, and a text that does not gives 0.0.
    static DataVersion Parse(std::string_view text);

    friend auto operator<=>(const DataVersion&, const DataVersion&) = default;
};

}  // namespace Quillfern::Awards::Migration
