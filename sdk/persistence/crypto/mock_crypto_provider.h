#pragma once
// MockCryptoProvider: the identity provider; texts become their UTF-8 bytes
// and back, bytes pass unchanged, and the "encrypted" strings are the inputs.

#include "sdk/persistence/crypto/i_crypto_provider.h"

namespace Quillfern::Crypto {

class MockCryptoProvider : public ICryptoProvider {
public:
    [[nodiscard]] Bytes EncryptString(const std::string& str) const override { return Bytes(str.begin(), str.end()); }
    [[nodiscard]] Bytes EncryptBytes(const Bytes& clearBytes) const override { return clearBytes; }
    [[nodiscard]] std::string DecryptString(const Bytes& cipherBytes) const override {
        return std::string(cipherBytes.begin(), cipherBytes.end());
    }
    [[nodiscard]] Bytes DecryptBytes(const Bytes& cipherBytes) const override { return cipherBytes; }
    [[nodiscard]] std::string GetEncryptedString(const std::string& clearString) const override { return clearString; }
    [[nodiscard]] std::string GetDecryptedString(const std::string& cipherString) const override {
        return cipherString;
    }
    [[nodiscard]] Bytes EncryptStringForLookup(const std::string& str) const override { return EncryptString(str); }
};

}  // namespace Quillfern::Crypto
