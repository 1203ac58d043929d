/*
 * Computes CRC-32 over memory or files, with Append as the single place that calls zlib. FileCrc
 * feeds it one buffer at a time, so a file's size does not affect memory use. The Async forms run
 * FileCrc in a task, and the blocking forms start that same task and wait on its result.
 */
#include "sdk/persistence/crypto/crc_calculator.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/file_system.h"

namespace Quillfern::Crc {

namespace {

uint32_t FileCrc(const std::string& filePath, const Engine::CancellationToken& token) {
    // Only a regular file: a FIFO in its place would hold the open for ever.
    const auto opened = Engine::FileSystem::OpenForReading(filePath);
    if (!opened) {
        // Saved at once, because building the message may change errno.
        const int error = errno;
        throw CrcException("Could not open '" + filePath +
                           "': " + (error == EINVAL ? std::string("not a regular file") : std::strerror(error)));
    }
    // From here fclose also closes the descriptor; if fdopen fails, the descriptor is still open
    // and has to be closed by hand.
    std::unique_ptr<FILE, decltype(&std::fclose)> file(::fdopen(*opened, "rb"), &std::fclose);
    if (!file) {
        const int error = errno;
        ::close(*opened);
        throw CrcException("Could not open '" + filePath + "': " + std::strerror(error));
    }
    std::vector<uint8_t> buffer(CrcCalculator::BufferSizeInBytes);
    uint32_t crc = 0;
    for (;;) {
        // Checked before each chunk, so a cancelled task stops after at most one more read.
        if (token.IsCancellationRequested()) {
            throw Engine::TaskCanceledError();
        }
        const size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (read > 0) {
            crc = CrcCalculator::Append(crc, std::span(buffer.data(), read));
        }
        // A short read means either the end or an error, and ferror tells them apart. A file of
        // exactly one buffer needs a second read, which returns 0 bytes and ends the loop.
        if (read < buffer.size()) {
            if (std::ferror(file.get())) {
                throw CrcException("Could not read '" + filePath + "'");
            }
            return crc;
        }
    }
}

}  // namespace

uint32_t CrcCalculator::Append(uint32_t crc, std::span<const uint8_t> bytes) {
    // zlib takes lengths as uInt; feed large spans in pieces.
    while (!bytes.empty()) {
        // A 3 GiB span goes through in three pieces of 1 GiB, each continuing the previous CRC.
        const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
        crc = static_cast<uint32_t>(crc32(crc, bytes.data(), static_cast<uInt>(n)));
        bytes = bytes.subspan(n);
    }
    return crc;
}

uint32_t CrcCalculator::GetCrc(std::span<const uint8_t> bytes) {
    return Append(0, bytes);
}

Engine::Task<uint32_t> CrcCalculator::GetCrcAsync(const std::string& filePath, Engine::CancellationToken token) {
    return Engine::Task<uint32_t>::Run([filePath, token] { return FileCrc(filePath, token); }, token);
}

uint32_t CrcCalculator::GetCrc(const std::string& filePath) {
    return GetCrcAsync(filePath).Result();
}

Engine::Task<bool> CrcValidator::IsFileValidAsync(const std::string& filePath, uint32_t expected) {
    // The empty token means this check cannot be cancelled once it runs.
    return Engine::Task<bool>::Run([filePath, expected] { return FileCrc(filePath, {}) == expected; });
}

bool CrcValidator::IsFileValid(const std::string& filePath, uint32_t expected) {
    return IsFileValidAsync(filePath, expected).Result();
}

}  // namespace Quillfern::Crc
