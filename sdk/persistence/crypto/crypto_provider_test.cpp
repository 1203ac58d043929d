/*
 * Checks the password-based providers, the identity provider and Base64 through their public
 * calls. Many refusals are compared by message through ErrorOf, so a changed error text fails
 * here. One test sets the static default salt of CryptoSettings; the others pass kSalt explicitly
 * and do not depend on the order in which they run.
 */
#include "sdk/persistence/crypto/crypto_provider_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "sdk/core/exceptions.h"
#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/mock_crypto_provider.h"

namespace Quillfern::Crypto {
namespace {

const Bytes kSalt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Returns a marker when nothing is thrown, so a missing exception shows up as a text mismatch.
// Exceptions not derived from std::exception escape to the test framework.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(CryptoProvider, ProvidersOfOnePasswordAndSaltReadEachOther) {
    const AesCryptoProvider aes("secret", kSalt);
    const RijndaelCryptoProvider rijndael("secret", kSalt);
    EXPECT_EQ(rijndael.DecryptString(aes.EncryptString("hello")), "hello");
    EXPECT_EQ(aes.GetDecryptedString(rijndael.GetEncryptedString("hello")), "hello");
    EXPECT_EQ(aes.EncryptStringForLookup("key"), rijndael.EncryptStringForLookup("key"));
    // The lookup cipher text carries its derived IV in front like any other, so the ordinary
    // DecryptString opens it.
    EXPECT_EQ(aes.DecryptString(aes.EncryptStringForLookup("key")), "key");
}

TEST(CryptoProvider, EveryMessageGetsItsOwnIvAndAFixedOverhead) {
    const AesCryptoProvider aes("secret", kSalt);
    EXPECT_NE(aes.EncryptString("same"), aes.EncryptString("same"));
    // IV + padded blocks + HMAC: 15 bytes pad to 16, 16 bytes to 32.
    EXPECT_EQ(aes.EncryptBytes(Bytes(15, 1)).size(), 16u + 16u + 32u);
    EXPECT_EQ(aes.EncryptBytes(Bytes(16, 1)).size(), 16u + 32u + 32u);
}

TEST(CryptoProvider, DamagedForgedOrForeignCipherTextIsRefused) {
    const AesCryptoProvider aes("secret", kSalt);
    const AesCryptoProvider other("other", kSalt);
    const Bytes good = aes.EncryptString("coins=100");
    // The 9 clear bytes pad to 16, giving 64 bytes in total: offset 0 lies in the IV, 20 in the
    // cipher block (16 to 31) and 63 in the HMAC.
    for (size_t at : {size_t{0}, size_t{20}, good.size() - 1}) {
        SCOPED_TRACE(at);
        Bytes bad = good;
        bad[at] ^= 0x01;
        EXPECT_EQ(ErrorOf([&] { (void)aes.DecryptString(bad); }), "The cipher text failed its integrity check.");
    }
    EXPECT_EQ(ErrorOf([&] { (void)other.DecryptString(good); }), "The cipher text failed its integrity check.");
    // 40 bytes are fewer than the 48 of IV and HMAC alone, so the length is reported instead of a
    // failed integrity check.
    EXPECT_EQ(ErrorOf([&] { (void)aes.DecryptBytes(Bytes(40, 0)); }), "The cipher text has the wrong length.");
    EXPECT_EQ(ErrorOf([&] { (void)aes.GetDecryptedString("not base64!"); }),
              "The input is not a valid Base-64 string: its length is not a multiple of 4.");
}

TEST(CryptoProvider, ConstructorAndInputChecks) {
    CryptoSettings::SetDefaultSalt({});
    // With both arguments empty, the message shows which check comes first.
    EXPECT_EQ(ErrorOf([] { AesCryptoProvider("", {}); }), "null or empty password");
    EXPECT_EQ(ErrorOf([] { AesCryptoProvider(""); }), "null or empty password");
    EXPECT_EQ(ErrorOf([] { AesCryptoProvider("pw", {}); }), "null or empty salt");
    CryptoSettings::SetDefaultSalt(kSalt);
    EXPECT_EQ(AesCryptoProvider("pw").DecryptString(AesCryptoProvider("pw", kSalt).EncryptString("x")), "x");

    const AesCryptoProvider aes("pw", kSalt);
    EXPECT_THROW((void)aes.EncryptString(""), Core::ArgumentNullException);
    EXPECT_THROW((void)aes.DecryptBytes({}), Core::ArgumentNullException);
}

TEST(CryptoProvider, SaltsHaveNoZeroBytes) {
    // Plain random bytes would contain no zero in about 46% of runs at this length, (255/256)^200,
    // so one passing run is not proof.
    const Bytes salt = CryptoProviderBase::GetSalt(200);
    EXPECT_EQ(salt.size(), 200u);
    for (uint8_t b : salt) {
        EXPECT_NE(b, 0);
    }
}

TEST(MockCryptoProvider, IsTheIdentityOverUtf8) {
    const MockCryptoProvider mock;
    EXPECT_EQ(mock.EncryptString("\xC3\xA9"), (Bytes{0xC3, 0xA9}));
    EXPECT_TRUE(mock.EncryptString("").empty());
    EXPECT_EQ(mock.GetEncryptedString("abc"), "abc");
    EXPECT_EQ(mock.DecryptString({'o', 'k'}), "ok");
}

TEST(Base64, RoundTripsEveryPaddingLength) {
    // Lengths 0 to 6 cover each remainder of a division by 3, and the empty input.
    for (size_t n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        Bytes bytes(n);
        for (size_t i = 0; i < n; ++i) {
            bytes[i] = static_cast<uint8_t>(0xF0 + i);
        }
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64::Encode({'k', 'e', 'y'}), "a2V5");
    // Four characters satisfy the length rule, so it is the '*' that gets refused.
    EXPECT_THROW((void)Base64::Decode("a2V*"), Base64::FormatException);
}

}  // namespace
}  // namespace Quillfern::Crypto
