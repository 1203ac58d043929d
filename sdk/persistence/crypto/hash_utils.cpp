/*
 * Computes digests through OpenSSL's EVP interface and turns them into hexadecimal text. A
 * HashAlgorithm owns one EVP context that is initialised on construction and again after each
 * Final, so one object can digest many inputs in turn. The HashUtils functions build such an
 * object per call; the file functions load a whole file into memory and reuse the object for the
 * next one. Failures of OpenSSL surface as std::runtime_error, unreadable files as an empty
 * optional.
 */
#include "sdk/persistence/crypto/hash_utils.h"

#include <openssl/evp.h>

#include <fmt/format.h>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "engine/platform/file_system.h"

namespace Quillfern::Crypto {

namespace {

// A value outside the enumeration is refused rather than quietly digested
// with MD5: whoever asked for it expected some other (stronger) digest.
HashAlgorithmType Known(HashAlgorithmType type) {
    // Without a default label, compilers can warn when an enumerator is added but not listed.
    // Values outside the list drop to the throw: a cast 9 gives "Unknown hash algorithm type: 9".
    switch (type) {
        case HashAlgorithmType::MD5:
        case HashAlgorithmType::SHA1:
        case HashAlgorithmType::SHA256:
        case HashAlgorithmType::SHA384:
        case HashAlgorithmType::SHA512:
            return type;
    }
    throw std::invalid_argument(fmt::format("Unknown hash algorithm type: {0}", static_cast<int>(type)));
}

const EVP_MD* Algorithm(HashAlgorithmType type) {
    // An enumerator added to Known needs its own case here too; otherwise it would reach the MD5
    // return at the end.
    switch (Known(type)) {
        case HashAlgorithmType::SHA1:
            return EVP_sha1();
        case HashAlgorithmType::SHA256:
            return EVP_sha256();
        case HashAlgorithmType::SHA384:
            return EVP_sha384();
        case HashAlgorithmType::SHA512:
            return EVP_sha512();
        case HashAlgorithmType::MD5:
            break;
    }
    return EVP_md5();
}

// UTF-8 to UTF-16 little-endian bytes (invalid sequences become U+FFFD).
std::vector<uint8_t> Utf16Le(const std::string& text) {
    std::vector<uint8_t> out;
    // Low byte first: the unit 0x20AC is stored as AC 20.
    const auto put = [&out](uint32_t unit) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<uint8_t>(text[i]);
        // These defaults stand when no branch below matches, such as for a stray 0x80 or a lead
        // byte too close to the end. The loop then moves on by one byte, so E2 82 at the end of
        // the text gives two replacement characters.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = ((c & 0x1F) << 6) | (static_cast<uint8_t>(text[i + 1]) & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((static_cast<uint8_t>(text[i + 1]) & 0x3F) << 6) |
                 (static_cast<uint8_t>(text[i + 2]) & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((static_cast<uint8_t>(text[i + 1]) & 0x3F) << 12) |
                 ((static_cast<uint8_t>(text[i + 2]) & 0x3F) << 6) | (static_cast<uint8_t>(text[i + 3]) & 0x3F);
            len = 4;
        }
        // Code points above 0xFFFF need a surrogate pair. For 0x1F600 the remainder is 0xF600,
        // which gives 0xD83D (high ten bits, 0x3D) and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
        i += len;
    }
    return out;
}

// An empty but readable file still has a digest, that of zero bytes; nullopt means the read
// failed.
std::optional<std::vector<uint8_t>> FileHash(const std::string& path, HashAlgorithm& algorithm) {
    std::vector<uint8_t> bytes;
    if (!Engine::FileSystem::ReadAllBytes(path, bytes).Ok()) {
        return std::nullopt;
    }
    return algorithm.ComputeHash(bytes.data(), bytes.size());
}

}  // namespace

// Defined here so that the header needs no OpenSSL types.
struct HashAlgorithm::Context {
    struct Free {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    // Points to OpenSSL's own static description and is not freed.
    const EVP_MD* md = nullptr;
    std::unique_ptr<EVP_MD_CTX, Free> context{EVP_MD_CTX_new()};
};

// Known runs before the context is allocated, so a bad type throws first. The digest description
// must be set before Restart, which reads it.
HashAlgorithm::HashAlgorithm(HashAlgorithmType type) : _type(Known(type)), _context(std::make_unique<Context>()) {
    _context->md = Algorithm(_type);
    if (!_context->context) {
        throw std::runtime_error("digest context could not be made");
    }
    Restart();
}

// Defaulted here because destroying the unique_ptr needs the complete Context, which the header
// only declares.
HashAlgorithm::~HashAlgorithm() = default;

std::size_t HashAlgorithm::HashSize() const {
    return static_cast<std::size_t>(EVP_MD_get_size(_context->md));
}

void HashAlgorithm::Restart() {
    if (EVP_DigestInit_ex(_context->context.get(), _context->md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
}

void HashAlgorithm::Append(const uint8_t* data, std::size_t size) {
    // Empty input is skipped, so the null data pointer an empty vector may give never reaches
    // OpenSSL.
    if (size > 0 && EVP_DigestUpdate(_context->context.get(), data, size) != 1) {
        throw std::runtime_error("digest failed");
    }
}

std::vector<uint8_t> HashAlgorithm::Final() {
    // Sized for the largest digest, then cut to the length OpenSSL reports, such as 20 bytes for
    // SHA1.
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_context->context.get(), digest.data(), &length) != 1) {
        throw std::runtime_error("digest failed");
    }
    digest.resize(length);
    // A finished EVP context takes no more data until it is initialised again.
    Restart();
    return digest;
}

std::vector<uint8_t> HashAlgorithm::ComputeHash(const uint8_t* data, std::size_t size) {
    // Drops bytes of an earlier Append that no Final has consumed.
    Restart();
    Append(data, size);
    return Final();
}

std::vector<uint8_t> HashUtils::ComputeHash(HashAlgorithmType type, const uint8_t* data, size_t size) {
    return Create(type)->ComputeHash(data, size);
}

std::string HashUtils::GetHashUtf8Encoding(const std::string& text, HashAlgorithmType type) {
    return HashToString(ComputeHash(type, reinterpret_cast<const uint8_t*>(text.data()), text.size()), true, false);
}

std::string HashUtils::GetHashUnicodeEncoding(const std::string& text, HashAlgorithmType type) {
    // The digest differs from the UTF-8 one even for plain ASCII: "A" is digested as 41 00.
    const auto bytes = Utf16Le(text);
    return HashToString(ComputeHash(type, bytes.data(), bytes.size()), true, false);
}

std::string HashUtils::HashToString(const std::vector<uint8_t>& bytes, bool lowerCase, bool spaces) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        out += fmt::format("{:02X}", bytes[i]);
        // The last byte gets a space too when the count is a multiple of 4, so 16 bytes give 32
        // digits and 4 spaces.
        if (spaces && (i + 1) % 4 == 0) {
            out += ' ';
        }
    }
    if (lowerCase) {
        for (auto& c : out) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

std::optional<std::vector<std::optional<std::vector<uint8_t>>>> HashUtils::GetHashAllFilesInDirectory(
    const std::string& directory, HashAlgorithmType type) {
    if (!Engine::FileSystem::DirectoryExists(directory)) {
        return std::nullopt;
    }
    std::vector<std::optional<std::vector<uint8_t>>> out;
    const auto algorithm = Create(type);
    // Results carry no file names; their positions follow the order of ListFiles, and an
    // unreadable file keeps its place as an empty entry.
    for (const auto& file : Engine::FileSystem::ListFiles(directory)) {
        out.push_back(FileHash(file, *algorithm));
    }
    return out;
}

bool HashUtils::CompareFilesByHash(const std::string& directory, const std::string& first, const std::string& second,
                                   HashAlgorithmType type) {
    if (!Engine::FileSystem::DirectoryExists(directory)) {
        return false;
    }
    return CompareFilesByHash(Engine::FileSystem::Combine(directory, first),
                              Engine::FileSystem::Combine(directory, second), type);
}

bool HashUtils::CompareFilesByHash(const std::string& firstPath, const std::string& secondPath,
                                   HashAlgorithmType type) {
    const auto algorithm = Create(type);
    const auto a = FileHash(firstPath, *algorithm);
    const auto b = FileHash(secondPath, *algorithm);
    // Two unreadable files compare as different, since both digests must exist.
    return a && b && CompareByteHash(*a, *b);
}

}  // namespace Quillfern::Crypto
