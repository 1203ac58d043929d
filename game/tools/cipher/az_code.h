#pragma once
// AZCode: turns a text into an AES-CBC (PKCS #7) encrypted Base64 text and
// back, with the key derived from a password and a salt by the PBKDF1
// scheme with SHA-1, extended past one hash length by numbered blocks. Only
// the development component EncryptTest uses it; no file or request of the
// app does. The key, salt and initialisation value are fixed, so equal texts
// give equal cipher texts: not for anything secret.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Harrowdeck::Tools {

// A cipher text that is not Base64 or does not decrypt to correctly padded
// data, or arguments the cipher cannot use.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AZCode {
public:
    static constexpr const char* Password1 = "Hd7rQ2mX9vKp4TzW1nBc6LsY";  // 24 letters and digits
    static constexpr const char* Password2 = "Fq3Jx8Ra5Ne2Vu7Gk1Pw4M";    // 22 letters and digits
    static constexpr const char* InitialVector = "Qf4#Hd9!Lm2@Rs7$";      // 16 ASCII characters
    static constexpr const char* HashName = "SHA1";
    static constexpr int PasswordIterations = 2;
    static constexpr int KeySize = 256;

    [[nodiscard]] static std::string EncryptString(const std::string& text);
    // Throws CipherError.
    [[nodiscard]] static std::string DecryptString(const std::string& text);

    // Base64 of the AES-CBC cipher bytes of the UTF-8 plain text; empty for
    // an empty text. Throws CipherError for a hash other than "SHA1", an
    // initialisation value that is not 16 bytes or a key size other than 256.
    [[nodiscard]] static std::string Encrypt(const std::string& plainText, const std::string& password,
                                             const std::string& salt, const std::string& hashAlgorithm,
                                             int passwordIterations, const std::string& initialVector, int keySize);
    // The text back; empty for an empty text. Throws CipherError.
    [[nodiscard]] static std::string Decrypt(const std::string& cipherText, const std::string& password,
                                             const std::string& salt, const std::string& hashAlgorithm,
                                             int passwordIterations, const std::string& initialVector, int keySize);

    // The first `bytes` bytes of the derived key; throws CipherError past
    // the 1000th block.
    [[nodiscard]] static std::vector<uint8_t> DeriveKey(const std::string& password, const std::string& salt,
                                                        int iterations, std::size_t bytes);
};

}  // namespace Harrowdeck::Tools
