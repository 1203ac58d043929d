#pragma once
// Unsigned 32-bit decimal numbers in link and intent texts.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace Quillfern::Events::Core::Internal {

// The number when it takes the whole text; nothing for an empty text, a sign,
// other characters or a value above 4294967295.
[[nodiscard]] inline std::optional<std::uint32_t> ParseUnsigned(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Quillfern::Events::Core::Internal
