#pragma once
// The check of a downloaded package file against its configuration: it must
// exist, have the configured size and, unless the configured CRC is 0, the
// configured CRC-32 (computed on the CRC service's worker thread while the
// caller waits). A file of the wrong size or CRC is deleted.

#include <cstdint>
#include <string>

namespace Quillfern::Events::Core {

class PackageFileCheck {
public:
    // False with the reason: "File not exists after download", "File has
    // wrong size after download. has: <n>. need <n>. remove", "File has wrong
    // crc after download. has: <n>. need <n>. remove".
    static bool IsFileGood(const std::string& fullPath, std::uint32_t sizeBytes, std::uint32_t crc,
                           std::string& message);
};

}  // namespace Quillfern::Events::Core
