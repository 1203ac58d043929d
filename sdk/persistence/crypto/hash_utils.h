#pragma once
// Digests of texts and files with the standard hash algorithms, and their
// hexadecimal text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Crypto {

enum class HashAlgorithmType { MD5 = 0, SHA1 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4 };

// One algorithm's running digest (OpenSSL EVP). Append bytes in any number of
// pieces; Final answers the digest of everything appended since the start or
// the last Final, and starts over. For one thread at a time.
class HashAlgorithm {
public:
    // Throws std::invalid_argument for a value outside the enumeration.
    explicit HashAlgorithm(HashAlgorithmType type);
    ~HashAlgorithm();
    HashAlgorithm(const HashAlgorithm&) = delete;
    HashAlgorithm& operator=(const HashAlgorithm&) = delete;

    // The algorithm that runs.
    [[nodiscard]] HashAlgorithmType Type() const { return _type; }
    // The digest's size in bytes.
    [[nodiscard]] std::size_t HashSize() const;
    void Append(const uint8_t* data, std::size_t size);
    std::vector<uint8_t> Final();
    // Final of just these bytes (whatever was appended before is dropped).
    std::vector<uint8_t> ComputeHash(const uint8_t* data, std::size_t size);

private:
    void Restart();

    HashAlgorithmType _type;
    struct Context;
    std::unique_ptr<Context> _context;
};

class HashUtils {
public:
    // The algorithm object of the type; a value outside the enumeration
    // throws std::invalid_argument (never a silent fallback to MD5).
    static std::unique_ptr<HashAlgorithm> Create(HashAlgorithmType type) {
        return std::make_unique<HashAlgorithm>(type);
    }
    // The digest of bytes; throws for a value outside the enumeration, as Create.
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
