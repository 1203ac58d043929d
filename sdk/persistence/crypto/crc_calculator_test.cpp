/*
 * Checks the CRC functions against known values and against each other, then the hash helpers
 * against published digests. The file tests share a fixture that gives each of them an empty
 * temporary directory and removes it afterwards. The last test needs no files and walks a table of
 * algorithms.
 */
#include "sdk/persistence/crypto/crc_calculator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "sdk/persistence/crypto/hash_utils.h"

namespace Quillfern::Crc {
namespace {

class CrcFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        _dir = std::filesystem::temp_directory_path() / ("crc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    // Writes the bytes and returns the full path. The stream is a temporary that closes at the end
    // of its statement, so the content is flushed before a test reads the file.
    std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto path = (_dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::filesystem::path _dir;
};

TEST_F(CrcFiles, CheckValueEmptyInputAndChunkedFiles) {
    // These nine digits are the customary check input for CRC algorithms, and 0xCBF43926 is the
    // answer for this CRC-32 variant.
    const std::string check = "123456789";
    EXPECT_EQ(CrcCalculator::GetCrc(std::span(reinterpret_cast<const uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    EXPECT_EQ(CrcCalculator::GetCrc(std::span<const uint8_t>{}), 0u);
    EXPECT_EQ(CrcCalculator::GetCrc(File("empty", {})), 0u);

    // One byte more than the read buffer, so the file takes a full read and then a read of 1 byte.
    // This covers carrying the CRC from one chunk to the next.
    std::vector<uint8_t> big(CrcCalculator::BufferSizeInBytes + 1);
    for (size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<uint8_t>(i * 13);
    }
    const auto path = File("big", big);
    // The in-memory CRC is taken in one piece, so equality shows that chunking does not alter the
    // result.
    EXPECT_EQ(CrcCalculator::GetCrc(path), CrcCalculator::GetCrc(big));
    EXPECT_TRUE(CrcValidator::IsFileValid(path, CrcCalculator::GetCrc(big)));
    EXPECT_FALSE(CrcValidator::IsFileValid(path, 1));
}

TEST_F(CrcFiles, MissingFilesFailRatherThanAnswer) {
    EXPECT_THROW(CrcCalculator::GetCrc((_dir / "none").string()), CrcException);
    // The expected value is 0, the CRC of an empty file, so a missing file treated as empty would
    // pass as valid here.
    EXPECT_THROW(CrcValidator::IsFileValid((_dir / "none").string(), 0), CrcException);
}

TEST_F(CrcFiles, HashTextsAndFileComparison) {
    using Crypto::HashAlgorithmType;
    using Crypto::HashUtils;
    // The second argument selects lower case and the third adds dashes.
    EXPECT_EQ(HashUtils::HashToString({0x0A, 0xFF}, false, false), "0AFF");
    EXPECT_EQ(HashUtils::HashToString({0x0A, 0xFF}, true, false), "0aff");
    const auto md5 = HashUtils::ComputeHash(HashAlgorithmType::MD5, nullptr, 0);
    // An MD5 digest has 16 bytes, so 32 hex digits plus 4 dashes make 36 characters.
    EXPECT_EQ(HashUtils::HashToString(md5, true, true).size(), 36u);
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", HashAlgorithmType::SHA256),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The Unicode form hashes UTF-16 little-endian text, in which "a" is the two bytes 0x61 and
    // 0x00.
    EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("a", HashAlgorithmType::MD5),
              HashUtils::HashToString(
                  HashUtils::ComputeHash(HashAlgorithmType::MD5, std::vector<uint8_t>{'a', 0}.data(), 2), true, false));
    const auto a = File("a", {1, 2, 3});
    EXPECT_TRUE(HashUtils::CompareFilesByHash(a, a, HashAlgorithmType::SHA1));
    // One of the two names does not exist, and the comparison answers false instead of throwing.
    EXPECT_FALSE(HashUtils::CompareFilesByHash(_dir.string(), "a", "missing", HashAlgorithmType::SHA1));
    // The directory holds just the file "a" written above, hence one entry.
    EXPECT_EQ(HashUtils::GetHashAllFilesInDirectory(_dir.string(), HashAlgorithmType::SHA1)->size(), 1u);
    // A directory that does not exist gives a result that tests as false, not an empty list.
    EXPECT_FALSE(HashUtils::GetHashAllFilesInDirectory((_dir / "no").string(), HashAlgorithmType::SHA1));
}

TEST(HashAlgorithms, KnownDigestsOfEveryTypeAndUnknownTypesRefused) {
    using Crypto::HashAlgorithmType;
    using Crypto::HashUtils;
    // The type is kept as a plain number beside the enumerator it must run, so renumbering the
    // enumeration makes the test fail.
    struct Case {
        int type;
        HashAlgorithmType runs;
        std::string abc;    // digest of "abc"
        std::string empty;  // digest of no bytes
    };
    const std::vector<Case> cases = {
        {0, HashAlgorithmType::MD5, "900150983cd24fb0d6963f7d28e17f72", "d41d8cd98f00b204e9800998ecf8427e"},
        {1, HashAlgorithmType::SHA1, "a9993e364706816aba3e25717850c26c9cd0d89d",
         "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {2, HashAlgorithmType::SHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {3, HashAlgorithmType::SHA384,
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
         "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b"},
        {4, HashAlgorithmType::SHA512,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
         "80e2a9ac94fa54ca49f",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd4741"
         "7a81a538327af927da3e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<HashAlgorithmType>(c.type);
        const auto algorithm = HashUtils::Create(type);
        EXPECT_EQ(algorithm->Type(), c.runs);
        // Two hex digits stand for one byte: the 64 digits of SHA-256 match a hash size of 32.
        EXPECT_EQ(algorithm->HashSize() * 2, c.abc.size());
        EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", type), c.abc);
        EXPECT_EQ(HashUtils::HashToString(HashUtils::ComputeHash(type, nullptr, 0), true, false), c.empty);
        // Pieces give the digest of the whole, and Final starts over.
        const std::string a = "a", bc = "bc";
        algorithm->Append(reinterpret_cast<const uint8_t*>(a.data()), a.size());
        algorithm->Append(reinterpret_cast<const uint8_t*>(bc.data()), bc.size());
        EXPECT_EQ(HashUtils::HashToString(algorithm->Final(), true, false), c.abc);
        // Nothing was appended since the previous Final, so the digest of no bytes shows that no
        // state was left over.
        EXPECT_EQ(HashUtils::HashToString(algorithm->Final(), true, false), c.empty);
    }
    // A value outside the enumeration is refused, never digested with MD5.
    for (const int unknown : {5, 7, -1}) {
        SCOPED_TRACE(unknown);
        const auto type = static_cast<HashAlgorithmType>(unknown);
        // Both the factory and the helper that takes a text must refuse the value, so neither path
        // can fall back to a default algorithm.
        EXPECT_THROW(HashUtils::Create(type), std::invalid_argument);
        EXPECT_THROW(HashUtils::GetHashUtf8Encoding("abc", type), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Quillfern::Crc
