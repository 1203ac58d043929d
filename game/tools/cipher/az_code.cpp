/*
 * Encrypts and decrypts text with AES, passing every call through the same key set-up so that both
 * directions agree. Encryption goes from text to bytes to cipher to Base64, and decryption runs
 * the same path backwards. Failures of the Base64 and AES layers are turned into CipherError, so
 * callers have one type to catch. No state is kept between calls.
 */
#include "game/tools/cipher/az_code.h"

#include <algorithm>

#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"
#include "sdk/persistence/crypto/hash_utils.h"

namespace Harrowdeck::Tools {

namespace Crypto = Quillfern::Crypto;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr std::size_t BlockSize = 20;  // SHA-1
// With 20-byte blocks this limits a derived key to 20000 bytes.
constexpr int MaxBlocks = 1000;

Bytes Sha1(const Bytes& data) {
    return Crypto::HashUtils::ComputeHash(Crypto::HashAlgorithmType::SHA1, data.data(), data.size());
}

// Copies byte for byte, so zero bytes inside the text survive.
Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The key and the initialisation vector of both directions.
struct Keys {
    Bytes key, iv;
};

// Checks the arguments before any hashing; a key size of 256 bits then asks DeriveKey for 32
// bytes.
Keys KeysFor(const std::string& password, const std::string& salt, const std::string& hashAlgorithm,
             int passwordIterations, const std::string& initialVector, int keySize) {
    if (hashAlgorithm != "SHA1") throw CipherError("unsupported hash algorithm '" + hashAlgorithm + "'");
    if (keySize != 256) throw CipherError("unsupported key size " + std::to_string(keySize));
    if (initialVector.size() != 16) throw CipherError("the initialisation value must be 16 bytes");
    return {AZCode::DeriveKey(password, salt, passwordIterations, static_cast<std::size_t>(keySize / 8)),
            BytesOf(initialVector)};
}

}  // namespace

// Hashes password and salt into a base value, then hashes that value once per block to build the
// key.
Bytes AZCode::DeriveKey(const std::string& password, const std::string& salt, int iterations, std::size_t bytes) {
    Bytes base = BytesOf(password);
    base.insert(base.end(), salt.begin(), salt.end());
    base = Sha1(base);
    // Starts at 2 because the first hash is done above and the last one happens per block: 2
    // iterations skip this loop, 4 run it twice.
    for (int i = 2; i < iterations; ++i) base = Sha1(base);
    // Rounds up: 32 bytes need 2 blocks, and the 40 bytes they give are cut to 32 at the end.
    const std::size_t blocks = (bytes + BlockSize - 1) / BlockSize;
    if (blocks > static_cast<std::size_t>(MaxBlocks)) throw CipherError("key too long for the derivation");
    Bytes key;
    for (std::size_t n = 0; n < blocks; ++n) {
        // Block 0 hashes the base value alone; later blocks put their number in front as decimal
        // text, so each block has a different input.
        Bytes input = n == 0 ? Bytes() : BytesOf(std::to_string(n));
        input.insert(input.end(), base.begin(), base.end());
        const Bytes block = Sha1(input);
        key.insert(key.end(), block.begin(), block.end());
    }
    key.resize(bytes);
    return key;
}

std::string AZCode::EncryptString(const std::string& text) {
    return Encrypt(text, Password1, Password2, HashName, PasswordIterations, InitialVector, KeySize);
}

std::string AZCode::DecryptString(const std::string& text) {
    return Decrypt(text, Password1, Password2, HashName, PasswordIterations, InitialVector, KeySize);
}

std::string AZCode::Encrypt(const std::string& plainText, const std::string& password, const std::string& salt,
                            const std::string& hashAlgorithm, int passwordIterations, const std::string& initialVector,
                            int keySize) {
    // Returns before the arguments are checked, so an empty text gives an empty result even with
    // an unsupported hash name.
    if (plainText.empty()) return {};
    const auto keys = KeysFor(password, salt, hashAlgorithm, passwordIterations, initialVector, keySize);
    return Crypto::Base64::Encode(Crypto::AesCryptoProvider::EncryptBytes(BytesOf(plainText), keys.key, keys.iv));
}

std::string AZCode::Decrypt(const std::string& cipherText, const std::string& password, const std::string& salt,
                            const std::string& hashAlgorithm, int passwordIterations, const std::string& initialVector,
                            int keySize) {
    if (cipherText.empty()) return {};
    const auto keys = KeysFor(password, salt, hashAlgorithm, passwordIterations, initialVector, keySize);
    Bytes cipher;
    try {
        cipher = Crypto::Base64::Decode(cipherText);
    } catch (const Crypto::Base64::FormatException& e) {
        throw CipherError(std::string("cipher text is not Base64: ") + e.what());
    }
    Bytes clear;
    try {
        clear = Crypto::AesCryptoProvider::DecryptBytes(cipher, keys.key, keys.iv);
    } catch (const Crypto::CryptographicException& e) {
        // Wrong padding or a wrong length ends up here.
        throw CipherError(std::string("cipher text does not decrypt: ") + e.what());
    }
    return std::string(clear.begin(), clear.end());
}

}  // namespace Harrowdeck::Tools
