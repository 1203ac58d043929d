#pragma once
// Small text helpers of the deep-link and intent parsers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::Events::Core {

// ASCII letters lower-cased, every other byte kept (a culture-independent
// lower case for the ASCII texts of links and intents).
[[nodiscard]] std::string ToLowerAscii(std::string_view text);
// An unsigned 32-bit decimal number: one to ten digits, nothing else (no
// sign, no blanks), at most 4294967295.
[[nodiscard]] std::optional<std::uint32_t> ParseUInt32(std::string_view text);

}  // namespace Quillfern::Events::Core
