#pragma once
// Standard Base64 (RFC 4648, with padding).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillfern::Crypto::Base64 {

// A text that is not valid Base64.
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

[[nodiscard]] std::string Encode(const std::vector<uint8_t>& bytes);
// Throws FormatException for text that is not Base64.
[[nodiscard]] std::vector<uint8_t> Decode(std::string_view text);

}  // namespace Quillfern::Crypto::Base64
