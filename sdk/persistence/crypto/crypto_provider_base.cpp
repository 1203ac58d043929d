/*
 * Derives keys from a password and salt, then encrypts and authenticates data with them.
 * Encryption ends in Seal, which joins the initialisation vector, the cipher blocks and a MAC over
 * both; DecryptBytes checks that MAC before it decrypts. The string and Base64 methods are
 * wrappers around these byte methods. The default salt is process-wide state under a mutex and
 * must be set before the constructor that takes just a password is used.
 */
#include "sdk/persistence/crypto/crypto_provider_base.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

#include "sdk/core/exceptions.h"
#include "sdk/persistence/crypto/base64.h"

namespace Quillfern::Crypto {

namespace {

std::mutex& SettingsLock() {
    static std::mutex lock;
    return lock;
}
std::optional<Bytes>& SettingsSalt() {
    static std::optional<Bytes> salt;
    return salt;
}

// The password is checked before the salt is looked up.
Bytes SaltFromSettings(const std::string& password) {
    if (password.empty()) {
        throw Core::ArgumentException("null or empty password");
    }
    auto salt = CryptoSettings::DefaultSalt();
    if (!salt) {
        throw Core::ArgumentException("no default salt configured");
    }
    return *salt;
}

// OpenSSL calls return 1 on success and 0 or a negative number on failure, so anything but 1
// throws. Pointer results are passed as a comparison, which converts to 1 or 0.
void Check(int ok, const char* what) {
    if (ok != 1) {
        throw CryptographicException(std::string("cipher operation failed: ") + what);
    }
}

Bytes RunCipher(bool encrypt, const Bytes& input, const Bytes& key, const Bytes& iv) {
    if (key.size() != 32 || iv.size() != 16) {
        throw Core::ArgumentException("AES-256 needs a 32-byte key and a 16-byte initialisation vector");
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Check(ctx != nullptr, "context");
    Check(EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0), "init");
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 bytes
    // also become 32.
    Bytes out(input.size() + 16);
    int written = 0;
    Check(EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())), "update");
    int final = 0;
    // When encrypting, this writes the padded last block. When decrypting, it checks and strips
    // the padding, which usually fails for a wrong key or damaged data.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) {
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    out.resize(static_cast<size_t>(written + final));
    return out;
}

}  // namespace

void CryptoSettings::SetDefaultSalt(Bytes salt) {
    std::lock_guard guard(SettingsLock());
    SettingsSalt() = std::move(salt);
}

std::optional<Bytes> CryptoSettings::DefaultSalt() {
    std::lock_guard guard(SettingsLock());
    return SettingsSalt();
}

// The salt lookup runs before the other constructor's body, so an empty password or an unset
// default salt throws before any key derivation.
CryptoProviderBase::CryptoProviderBase(const std::string& password)
    : CryptoProviderBase(password, SaltFromSettings(password)) {}

CryptoProviderBase::CryptoProviderBase(const std::string& password, const Bytes& salt) {
    if (password.empty()) {
        throw Core::ArgumentException("null or empty password");
    }
    if (salt.empty()) {
        throw Core::ArgumentException("null or empty salt");
    }
    // One derivation yields three separate 32-byte keys: bytes 0 to 31 encrypt, 32 to 63
    // authenticate and 64 to 95 produce the lookup vectors. Changing the salt, the iteration count
    // or this split makes existing data undecryptable.
    Bytes material(96);
    Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                            static_cast<int>(salt.size()), Pbkdf2Iterations, EVP_sha256(),
                            static_cast<int>(material.size()), material.data()),
          "key derivation");
    _keyBytes.assign(material.begin(), material.begin() + 32);
    _macKey.assign(material.begin() + 32, material.begin() + 64);
    _ivKey.assign(material.begin() + 64, material.end());
    // Wipes the joint copy of the keys in a way the compiler may not optimise away; the members
    // keep theirs.
    OPENSSL_cleanse(material.data(), material.size());
}

Bytes CryptoProviderBase::Mac(const uint8_t* data, size_t size) const {
    // Sized for the largest digest and then cut to the actual length, 32 bytes for SHA-256.
    Bytes mac(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    Check(HMAC(EVP_sha256(), _macKey.data(), static_cast<int>(_macKey.size()), data, size, mac.data(), &length) !=
              nullptr,
          "hmac");
    mac.resize(length);
    return mac;
}

// The MAC covers the vector as well as the blocks, so a change to either is detected. With the AES
// provider, 5 clear bytes give 16 + 16 + 32 = 64 bytes.
Bytes CryptoProviderBase::Seal(const Bytes& clear, const Bytes& iv) const {
    Bytes out = iv;
    const Bytes blocks = Encrypt(clear, _keyBytes, iv);
    out.insert(out.end(), blocks.begin(), blocks.end());
    const Bytes mac = Mac(out.data(), out.size());
    out.insert(out.end(), mac.begin(), mac.end());
    return out;
}

Bytes CryptoProviderBase::EncryptBytes(const Bytes& clearBytes) const {
    if (clearBytes.empty()) {
        throw Core::ArgumentNullException("clearBytes");
    }
    // A new random vector for each call makes equal inputs encrypt differently.
    Bytes iv(IvSize);
    Check(RAND_bytes(iv.data(), static_cast<int>(iv.size())), "random IV");
    return Seal(clearBytes, iv);
}

Bytes CryptoProviderBase::DecryptBytes(const Bytes& cipherBytes) const {
    if (cipherBytes.empty()) {
        throw Core::ArgumentNullException("cipherBytes");
    }
    // Padding means even the shortest message has one full block, and the part between vector and
    // MAC must be whole blocks.
    if (cipherBytes.size() < IvSize + 16 + MacSize || (cipherBytes.size() - IvSize - MacSize) % 16 != 0) {
        throw CryptographicException("The cipher text has the wrong length.");
    }
    const size_t macAt = cipherBytes.size() - MacSize;
    const Bytes mac = Mac(cipherBytes.data(), macAt);
    // The comparison takes the same time wherever the first difference is. Failing here keeps
    // altered data from reaching the padding check.
    if (CRYPTO_memcmp(mac.data(), cipherBytes.data() + macAt, MacSize) != 0) {
        throw CryptographicException("The cipher text failed its integrity check.");
    }
    const Bytes iv(cipherBytes.begin(), cipherBytes.begin() + IvSize);
    const Bytes blocks(cipherBytes.begin() + IvSize, cipherBytes.begin() + static_cast<std::ptrdiff_t>(macAt));
    return Decrypt(blocks, _keyBytes, iv);
}

Bytes CryptoProviderBase::EncryptString(const std::string& str) const {
    return EncryptBytes(Bytes(str.begin(), str.end()));
}

std::string CryptoProviderBase::DecryptString(const Bytes& cipherBytes) const {
    const Bytes clear = DecryptBytes(cipherBytes);
    return std::string(clear.begin(), clear.end());
}

std::string CryptoProviderBase::GetEncryptedString(const std::string& clearString) const {
    return Base64::Encode(EncryptString(clearString));
}

std::string CryptoProviderBase::GetDecryptedString(const std::string& cipherString) const {
    return DecryptString(Base64::Decode(cipherString));
}

// Takes the vector from an HMAC of the text instead of random bytes, so the same text under the
// same keys gives the same output and can be found by comparison. The price is that equal texts
// are recognisable as equal. DecryptBytes reads the result as usual, since the vector is stored in
// front.
Bytes CryptoProviderBase::EncryptStringForLookup(const std::string& str) const {
    if (str.empty()) {
        throw Core::ArgumentNullException("str");
    }
    Bytes iv(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    Check(HMAC(EVP_sha256(), _ivKey.data(), static_cast<int>(_ivKey.size()),
               reinterpret_cast<const uint8_t*>(str.data()), str.size(), iv.data(), &length) != nullptr,
          "hmac");
    // The HMAC gives 32 bytes, of which just the first IvSize serve as the vector.
    iv.resize(IvSize);
    return Seal(Bytes(str.begin(), str.end()), iv);
}

// Draws each byte again until it is not zero, so the salt holds no zero bytes. A length of 0 gives
// an empty salt, which the constructor rejects.
Bytes CryptoProviderBase::GetSalt(uint8_t length) {
    Bytes salt(length);
    for (auto& b : salt) {
        do {
            Check(RAND_bytes(&b, 1), "random salt");
        } while (b == 0);
    }
    return salt;
}

Bytes AesCryptoProvider::EncryptBytes(const Bytes& clearData, const Bytes& key, const Bytes& iv) {
    return RunCipher(true, clearData, key, iv);
}
Bytes AesCryptoProvider::DecryptBytes(const Bytes& cipherData, const Bytes& key, const Bytes& iv) {
    return RunCipher(false, cipherData, key, iv);
}
// Lets the base class reach the AES code from Seal and DecryptBytes, which supply the derived key
// and the vector.
Bytes AesCryptoProvider::Encrypt(const Bytes& clearData, const Bytes& key, const Bytes& iv) const {
    return EncryptBytes(clearData, key, iv);
}
Bytes AesCryptoProvider::Decrypt(const Bytes& cipherData, const Bytes& key, const Bytes& iv) const {
    return DecryptBytes(cipherData, key, iv);
}

}  // namespace Quillfern::Crypto
