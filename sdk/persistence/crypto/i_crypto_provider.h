#pragma once
// ICryptoProvider: enciphering of the texts and bytes that the encrypted
// stores keep.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillfern::Crypto {

using Bytes = std::vector<uint8_t>;

// Cipher text that is damaged, forged, or made with another key.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ICryptoProvider {
public:
    virtual ~ICryptoProvider() = default;
    [[nodiscard]] virtual Bytes EncryptString(const std::string& str) const = 0;
    [[nodiscard]] virtual Bytes EncryptBytes(const Bytes& clearBytes) const = 0;
    [[nodiscard]] virtual std::string DecryptString(const Bytes& cipherBytes) const = 0;
    [[nodiscard]] virtual Bytes DecryptBytes(const Bytes& cipherBytes) const = 0;
    // Base64 text of EncryptString (identity for the identity provider).
    [[nodiscard]] virtual std::string GetEncryptedString(const std::string& clearString) const = 0;
    [[nodiscard]] virtual std::string GetDecryptedString(const std::string& cipherString) const = 0;
    // A cipher text that is the same every time for the same input, so that
    // an enciphered key can be found again. EncryptString itself uses a fresh
    // initialisation vector per message and is never repeatable.
    [[nodiscard]] virtual Bytes EncryptStringForLookup(const std::string& str) const = 0;
};

}  // namespace Quillfern::Crypto
