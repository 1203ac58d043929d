#pragma once
// Input helpers for the targets that fuzz a family of readers with one
// binary: the first byte picks the reader (modulo their count) and the rest
// is that reader's input; a reader of files gets it as a file in the
// target's scratch folder (fuzz_temp.h). Seeds start with the reader's digit
// ('0' picks reader 0 of up to ten, '1' reader 1 ...).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/common/fuzz_temp.h"

namespace HdFuzz {

struct Input {
    std::size_t Reader = 0;
    std::span<const std::uint8_t> Bytes;

    [[nodiscard]] std::string Text() const { return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()}; }
};

// The reader and its bytes; none for an empty input.
inline std::optional<Input> Pick(const std::uint8_t* data, std::size_t size, std::size_t readers) {
    if (size == 0 || readers == 0) return std::nullopt;
    return Input{static_cast<std::size_t>(data[0] - '0') % readers, std::span(data + 1, size - 1)};
}

// `bytes` as the file `name` of the target's scratch folder (replaced each run).
inline std::filesystem::path WriteTemp(std::string_view target, const std::string& name,
                                       std::span<const std::uint8_t> bytes) {
    const auto path = TempFolder(target) / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace HdFuzz
