#pragma once
// Password-based providers. The key material comes from PBKDF2 over the
// password and salt (both from settings, never built into the code). Every
// message gets a fresh random initialisation vector and an integrity check:
//
//   cipher text = IV (16) | AES-256-CBC with PKCS#7 padding | HMAC-SHA256 (32)
//
// where the HMAC covers the IV and the cipher blocks. Deciphering checks the
// HMAC first and refuses damaged or forged input with CryptographicException.
// EncryptStringForLookup derives its IV from an HMAC of the clear text
// instead, so equal keys of the enciphered preference store give equal cipher
// texts (it reveals only that two keys are equal).

#include <array>
#include <optional>
#include <string>

#include "sdk/persistence/crypto/i_crypto_provider.h"

namespace Quillfern::Crypto {

class CryptoProviderBase : public ICryptoProvider {
public:
    static constexpr int Pbkdf2Iterations = 100000;
    static constexpr size_t IvSize = 16;
    static constexpr size_t MacSize = 32;

    // The password with the default salt of the settings (CryptoSettings).
    // Throws Core::ArgumentException "null or empty password", or
    // "no default salt configured" when the settings hold none.
    explicit CryptoProviderBase(const std::string& password);
    // Throws Core::ArgumentException "null or empty password" (checked
    // first) or "null or empty salt".
    CryptoProviderBase(const std::string& password, const Bytes& salt);

    // Throw Core::ArgumentNullException for empty input, CryptographicException
    // for cipher text that fails its integrity check or padding.
    [[nodiscard]] Bytes EncryptString(const std::string& str) const override;
    [[nodiscard]] Bytes EncryptBytes(const Bytes& clearBytes) const override;
    [[nodiscard]] std::string DecryptString(const Bytes& cipherBytes) const override;
    [[nodiscard]] Bytes DecryptBytes(const Bytes& cipherBytes) const override;
    [[nodiscard]] std::string GetEncryptedString(const std::string& clearString) const override;
    // Also throws Base64::FormatException for text that is not Base64.
    [[nodiscard]] std::string GetDecryptedString(const std::string& cipherString) const override;
    [[nodiscard]] Bytes EncryptStringForLookup(const std::string& str) const override;

    // `length` random bytes, none of them zero.
    [[nodiscard]] static Bytes GetSalt(uint8_t length);

protected:
    // The cipher blocks of clearData (AES-256-CBC, PKCS#7) under key and iv.
    [[nodiscard]] virtual Bytes Encrypt(const Bytes& clearData, const Bytes& key, const Bytes& iv) const = 0;
    [[nodiscard]] virtual Bytes Decrypt(const Bytes& cipherData, const Bytes& key, const Bytes& iv) const = 0;

private:
    [[nodiscard]] Bytes Seal(const Bytes& clear, const Bytes& iv) const;
    [[nodiscard]] Bytes Mac(const uint8_t* data, size_t size) const;

    Bytes _keyBytes;  // 32 bytes, cipher key
    Bytes _macKey;    // 32 bytes, integrity key
    Bytes _ivKey;     // 32 bytes, key of the lookup IVs
};

// AES-256-CBC through OpenSSL.
class AesCryptoProvider : public CryptoProviderBase {
public:
    using CryptoProviderBase::CryptoProviderBase;
    static Bytes EncryptBytes(const Bytes& clearData, const Bytes& key, const Bytes& iv);
    static Bytes DecryptBytes(const Bytes& cipherData, const Bytes& key, const Bytes& iv);
    using CryptoProviderBase::DecryptBytes;
    using CryptoProviderBase::EncryptBytes;

protected:
    [[nodiscard]] Bytes Encrypt(const Bytes& clearData, const Bytes& key, const Bytes& iv) const override;
    [[nodiscard]] Bytes Decrypt(const Bytes& cipherData, const Bytes& key, const Bytes& iv) const override;
};

// Rijndael with 128-bit blocks is AES: the same bytes as AesCryptoProvider.
class RijndaelCryptoProvider : public AesCryptoProvider {
public:
    using AesCryptoProvider::AesCryptoProvider;
};

// Where the default salt of the password-only constructor comes from. The
// composition root sets it from the application's settings; it must never
// change between versions, or stored cipher texts no longer open.
class CryptoSettings {
public:
    static void SetDefaultSalt(Bytes salt);
    [[nodiscard]] static std::optional<Bytes> DefaultSalt();
};

}  // namespace Quillfern::Crypto
