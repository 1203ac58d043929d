#include "sdk/persistence/crypto/crc_calculator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sdk/persistence/crypto/hash_utils.h"

namespace Quillfern::Crc {
namespace {

class CrcFiles : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("crc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto path = (_dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::filesystem::path _dir;
};

TEST_F(CrcFiles, CheckValueEmptyInputAndChunkedFiles) {
    const std::string check = "123456789";
    EXPECT_EQ(CrcCalculator::GetCrc(std::span(reinterpret_cast<const uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    EXPECT_EQ(CrcCalculator::GetCrc(std::span<const uint8_t>{}), 0u);
    EXPECT_EQ(CrcCalculator::GetCrc(File("empty", {})), 0u);

    std::vector<uint8_t> big(CrcCalculator::BufferSizeInBytes + 1);
    for (size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<uint8_t>(i * 13);
    }
    const auto path = File("big", big);
    EXPECT_EQ(CrcCalculator::GetCrc(path), CrcCalculator::GetCrc(big));
    EXPECT_TRUE(CrcValidator::IsFileValid(path, CrcCalculator::GetCrc(big)));
    EXPECT_FALSE(CrcValidator::IsFileValid(path, 1));
}

TEST_F(CrcFiles, MissingFilesFailRatherThanAnswer) {
    EXPECT_THROW(CrcCalculator::GetCrc((_dir / "none").string()), CrcException);
    EXPECT_THROW(CrcValidator::IsFileValid((_dir / "none").string(), 0), CrcException);
}

TEST_F(CrcFiles, HashTextsAndFileComparison) {
    using Crypto::HashAlgorithmType;
    using Crypto::HashUtils;
    EXPECT_EQ(HashUtils::HashToString({0x0A, 0xFF}, false, false), "0AFF");
    EXPECT_EQ(HashUtils::HashToString({0x0A, 0xFF}, true, false), "0aff");
    const auto md5 = HashUtils::ComputeHash(HashAlgorithmType::MD5, nullptr, 0);
    EXPECT_EQ(HashUtils::HashToString(md5, true, true).size(), 36u);
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", HashAlgorithmType::SHA256),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", static_cast<HashAlgorithmType>(7)),
              HashUtils::GetHashUtf8Encoding("abc", HashAlgorithmType::MD5));
    EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("a", HashAlgorithmType::MD5),
              HashUtils::HashToString(
                  HashUtils::ComputeHash(HashAlgorithmType::MD5, std::vector<uint8_t>{'a', 0}.data(), 2), true, false));
    const auto a = File("a", {1, 2, 3});
    EXPECT_TRUE(HashUtils::CompareFilesByHash(a, a, HashAlgorithmType::SHA1));
    EXPECT_FALSE(HashUtils::CompareFilesByHash(_dir.string(), "a", "missing", HashAlgorithmType::SHA1));
    EXPECT_EQ(HashUtils::GetHashAllFilesInDirectory(_dir.string(), HashAlgorithmType::SHA1)->size(), 1u);
    EXPECT_FALSE(HashUtils::GetHashAllFilesInDirectory((_dir / "no").string(), HashAlgorithmType::SHA1));
}

}  // namespace
}  // namespace Quillfern::Crc
