#pragma once
// CRC-32 (zlib/PNG: reflected 0xEDB88320) of files and bytes, and the
// comparison of a file with an expected value. A file is read in 512 KiB
// chunks on a worker thread; the blocking forms wait for it. A missing or
// unreadable file fails with CrcException.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Quillfern::Crc {

class CrcException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CrcCalculator {
public:
    static constexpr int BufferSizeInKilobytes = 512;
    static constexpr int KilobytesToBytes = 1024;
    static constexpr int BufferSizeInBytes = BufferSizeInKilobytes * KilobytesToBytes;

    static Engine::Task<uint32_t> GetCrcAsync(const std::string& filePath, Engine::CancellationToken token = {});
    static uint32_t GetCrc(const std::string& filePath);
    static uint32_t GetCrc(std::span<const uint8_t> bytes);
    // The CRC of what came before, continued over `bytes`.
    static uint32_t Append(uint32_t crc, std::span<const uint8_t> bytes);
};

class CrcValidator {
public:
    static Engine::Task<bool> IsFileValidAsync(const std::string& filePath, uint32_t expected);
    static bool IsFileValid(const std::string& filePath, uint32_t expected);
};

}  // namespace Quillfern::Crc
