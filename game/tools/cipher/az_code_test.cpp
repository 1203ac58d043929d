/*
 * Pins the cipher to fixed results, so that a change in key derivation, padding or encoding breaks
 * a test even when encryption and decryption still agree with each other. Round trips, rejected
 * input and the component that calls the cipher are covered as well.
 */
#include "game/tools/cipher/az_code.h"

#include <gtest/gtest.h>

#include <array>
#include <iomanip>
#include <sstream>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "game/tools/cipher/encrypt_test_component.h"

namespace Harrowdeck::Tools {
namespace {

// The cast is needed because a stream prints a uint8_t as a character; the width applies to one
// output only, so it is set again for each byte.
std::string Hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream out;
    for (auto b : bytes) out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(b);
    return out.str();
}

// Known answers made with an independent SHA-1 and the openssl command line.
TEST(AZCode, MatchesKnownAnswersOfTheKeyDerivationAndTheCipher) {
    EXPECT_EQ(Hex(AZCode::DeriveKey(AZCode::Password1, AZCode::Password2, 2, 32)),
              "07c086243e6409dcb430243d27ef2cdad08b8d1b1594b272b4273465edddcfad");
    // Four iterations hash the base value twice more; a 48-byte key takes blocks 0 to 2.
    EXPECT_EQ(Hex(AZCode::DeriveKey("pw", "salt", 4, 48)),
              "0332c02e9d9b3e66beb2907e79d38282e2b9a3c21c2d3c8c50c10489dc184539a36aaf7c7eea9c02ebb45de6a1ac4eb9");
    // Ten bytes are padded to one block of 16, which Base64 writes as 24 characters.
    EXPECT_EQ(AZCode::EncryptString("Harrowdeck"), "Rh906vvojkIbV4u4PPDSQQ==");
    // Sixteen bytes get a full block of padding: 32 cipher bytes, 44 characters.
    const auto sixteen = AZCode::EncryptString("exactly16bytes!!");
    EXPECT_EQ(sixteen, "G5xnjEgznyQNiry1oDECHiDCh4p6TftyedL0PNxH0nc=");
    EXPECT_EQ(sixteen.size(), 44u);
}

TEST(AZCode, RoundTripsAnyTextAndEmptyStaysEmpty) {
    // The last text is built with an explicit length so that its leading zero byte is part of it.
    for (const std::string& text : std::vector<std::string>{"a", "Patience, réussite, 接龙 — ♠♥♦♣",
                                                            std::string(1000, 'x'), std::string("\0z", 2)}) {
        SCOPED_TRACE(text.substr(0, 20));
        const auto cipher = AZCode::EncryptString(text);
        EXPECT_EQ(cipher, AZCode::EncryptString(text));
        EXPECT_EQ(AZCode::DecryptString(cipher), text);
    }
    EXPECT_EQ(AZCode::EncryptString(""), "");
    EXPECT_EQ(AZCode::DecryptString(""), "");
}

TEST(AZCode, BadCipherTextsAndArgumentsRaiseAnError) {
    const auto good = AZCode::EncryptString("Harrowdeck");
    // The second entry holds only three bytes, less than an AES block; the third is the good text
    // with its first letter changed, which spoils the padding.
    for (const std::string& bad : std::vector<std::string>{"not base64!", "QUJD", "Sh906vvojkIbV4u4PPDSQQ=="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)AZCode::DecryptString(bad), CipherError);
    }
    // A different password gives a different key, and the failure shows only in the padding of the
    // decrypted block.
    EXPECT_THROW((void)AZCode::Decrypt(good, "other", AZCode::Password2, "SHA1", 2, AZCode::InitialVector, 256),
                 CipherError);
    EXPECT_THROW((void)AZCode::Encrypt("x", "p", "s", "MD5", 2, AZCode::InitialVector, 256), CipherError);
    EXPECT_THROW((void)AZCode::Encrypt("x", "p", "s", "SHA1", 2, "short", 256), CipherError);
    EXPECT_THROW((void)AZCode::Encrypt("x", "p", "s", "SHA1", 2, AZCode::InitialVector, 128), CipherError);
    // One byte over the limit needs block 1001; the next line checks that exactly 1000 blocks
    // still work.
    EXPECT_THROW((void)AZCode::DeriveKey("p", "s", 2, 20 * 1000 + 1), CipherError);
    EXPECT_EQ(AZCode::DeriveKey("p", "s", 2, 20 * 1000).size(), 20000u);
}

TEST(EncryptTest, EncryptsAndDecryptsItsTextsWhenItStarts) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("EncryptTest");
    auto test = object->AddComponent<EncryptTest>();
    test->_textForEncrypt = "Harrowdeck";
    test->_textForDecrypt = "G5xnjEgznyQNiry1oDECHiDCh4p6TftyedL0PNxH0nc=";
    // Start runs within this step, so the texts have to be set before it.
    pump.Step();
    EXPECT_EQ(test->_textEncryptable, "Rh906vvojkIbV4u4PPDSQQ==");
    EXPECT_EQ(test->_textDecryptable, "exactly16bytes!!");
}

}  // namespace
}  // namespace Harrowdeck::Tools
