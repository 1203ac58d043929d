/*
 * Tests a file for existence, then size, then CRC, and stops at the first failure with the reason
 * in message. On success message is left untouched, so callers should read it only after a false
 * result.
 */
#include "sdk/events/core/downloads/package_file_check.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::Events::Core {

namespace {

void Delete(const std::string& path) {
    // The error is dropped: the check has already failed and its result does not depend on the
    // removal.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

bool PackageFileCheck::IsFileGood(const std::string& fullPath, std::uint32_t sizeBytes, std::uint32_t crc,
                                  std::string& message) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fullPath, error)) {
        message = "File not exists after download";
        return false;
    }
    const std::uintmax_t length = std::filesystem::file_size(fullPath, error);
    if (error) {
        message = "File not exists after download";
        return false;
    }
    // With 26 bytes configured, a file of 25 or 27 is refused here and is not read for its CRC.
    if (length != sizeBytes) {
        message = fmt::format("File has wrong size after download. has: {0}. need {1}. remove", length, sizeBytes);
        Delete(fullPath);
        return false;
    }
    if (crc == 0) return true;
    std::uint32_t fileCrc = 0;
    try {
        fileCrc = Crc::CrcCalculator::GetCrc(fullPath);
    } catch (const Crc::CrcException& e) {
        // Gone or unreadable between the two checks.
        message = e.what();
        Delete(fullPath);
        return false;
    }
    if (fileCrc != crc) {
        message = fmt::format("File has wrong crc after download. has: {0}. need {1}. remove", fileCrc, crc);
        Delete(fullPath);
        return false;
    }
    return true;
}

}  // namespace Quillfern::Events::Core
