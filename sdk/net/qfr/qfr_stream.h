#pragma once
// A readable package source: an open file (read-only) or bytes in memory,
// with positioned reads. Reads past the end deliver fewer bytes.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Quillfern::QFR {

class QfrStream {
public:
    virtual ~QfrStream() = default;
    [[nodiscard]] virtual std::uint64_t Length() const = 0;
    // Reads up to `count` bytes at `offset`; returns how many were delivered.
    virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) = 0;

    // Null when the file cannot be opened.
    static std::unique_ptr<QfrStream> OpenFile(const std::string& path);
    // Wraps the bytes (shared, not copied).
    static std::unique_ptr<QfrStream> FromBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
};

// Reads `length` bytes of the resource at `offset`: raw, or inflated from one
// gzip stream when `compressed`. Fails (false) when fewer bytes can be had than
// `length` promises, when a gzip stream does not end, trailer included, after
// exactly `length` bytes, when the data is damaged or when `length` is above
// Constants::MaxResourceLength.
bool ReadResourceBytes(QfrStream& stream, std::uint64_t offset, std::uint32_t length, bool compressed,
                       std::vector<std::uint8_t>& out);

}  // namespace Quillfern::QFR
