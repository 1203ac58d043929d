#pragma once
// GZipUtils: whole arrays to and from one gzip member (RFC 1952). The
// decompressors refuse output larger than a limit (default 256 MiB), so a
// small hostile input cannot exhaust memory.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Quillfern::DataManagement {

// Input that is not valid gzip data, or that inflates beyond the limit.
class GZipException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GZipUtils {
public:
    static constexpr size_t DefaultMaxOutput = size_t{256} << 20;

    // Nothing for nothing; an empty array gives the gzip form of no data.
    static std::optional<std::vector<uint8_t>> Compress(const std::optional<std::vector<uint8_t>>& data);
    // Nothing for nothing or an empty array; throws GZipException.
    static std::optional<std::vector<uint8_t>> DecompressFile(const std::optional<std::vector<uint8_t>>& data,
                                                              size_t maxOutput = DefaultMaxOutput);
    static std::optional<std::vector<uint8_t>> DecompressWeb(const std::optional<std::vector<uint8_t>>& data,
                                                             size_t maxOutput = DefaultMaxOutput) {
        return DecompressFile(data, maxOutput);
    }
};

}  // namespace Quillfern::DataManagement
