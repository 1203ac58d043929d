#pragma once
// Digests of texts and files with the standard hash algorithms, and their
// hexadecimal text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Crypto {

enum class HashAlgorithmType { MD5 = 0, SHA1 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4 };

class HashUtils {
public:
    // The digest of bytes; an unknown type value gives MD5.
    static std::vector<uint8_t> ComputeHash(HashAlgorithmType type, const uint8_t* data, size_t size);
    // Lower-case hexadecimal digest of the text's bytes (UTF-8, the default
    // encoding) or of its UTF-16 little-endian form.
    static std::string GetHashDefaultEncoding(const std::string& text, HashAlgorithmType type) {
        return GetHashUtf8Encoding(text, type);
    }
    static std::string GetHashUtf8Encoding(const std::string& text, HashAlgorithmType type);
    static std::string GetHashUnicodeEncoding(const std::string& text, HashAlgorithmType type);
    // Two upper-case digits per byte, a space after every fourth byte when
    // asked, then lower case when asked.
    static std::string HashToString(const std::vector<uint8_t>& bytes, bool lowerCase, bool spaces);
    // One digest per file directly in the folder (nothing for an unreadable
    // file); nothing for a missing folder.
    static std::optional<std::vector<std::optional<std::vector<uint8_t>>>> GetHashAllFilesInDirectory(
        const std::string& directory, HashAlgorithmType type);
    static bool CompareFilesByHash(const std::string& directory, const std::string& first, const std::string& second,
                                   HashAlgorithmType type);
    static bool CompareFilesByHash(const std::string& firstPath, const std::string& secondPath, HashAlgorithmType type);
    static bool CompareByteHash(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) { return a == b; }
};

}  // namespace Quillfern::Crypto
