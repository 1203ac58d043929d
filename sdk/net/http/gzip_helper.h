#pragma once
// gzip (RFC 1952) of whole byte arrays, with a bound on inflated sizes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Quillfern::Backend {

class GZipHelper {
public:
    static constexpr std::size_t DefaultMaxInflatedBytes = 64u * 1024u * 1024u;

    // The gzip stream of the bytes; nullopt for a missing input.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Compress(
        const std::optional<std::vector<std::uint8_t>>& bytes);
    // The inflated bytes; nullopt for a missing or empty input, a stream that
    // is damaged or cut short, or one inflating beyond maxBytes.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decompress(
        const std::optional<std::vector<std::uint8_t>>& bytes, std::size_t maxBytes = DefaultMaxInflatedBytes);
};

}  // namespace Quillfern::Backend
