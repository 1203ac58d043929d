// Stored cipher texts from outside (files, preference values): decryption
// either gives the clear bytes or throws its documented errors, never
// crashes; and whatever is enciphered deciphers to itself. The first byte
// picks the reader: sealed bytes, Base64 text, or the bare cipher.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillfern::Crypto;
    static const AesCryptoProvider provider("fuzz-password", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    if (size == 0) return 0;
    const Bytes input(data + 1, data + size);
    const std::string text(input.begin(), input.end());
    try {
        switch (data[0] % 4) {
            case 0:
                (void)provider.DecryptBytes(input);
                break;
            case 1:
                (void)provider.GetDecryptedString(text);
                break;
            case 2: {
                const Bytes key(32, 7), iv(16, 9);
                (void)AesCryptoProvider::DecryptBytes(input, key, iv);
                break;
            }
            default:
                (void)Base64::Decode(text);
                break;
        }
    } catch (const std::exception&) {
        // Damaged, unsealed or empty input: refused with an error.
    }
    if (!input.empty() && provider.DecryptBytes(provider.EncryptBytes(input)) != input) __builtin_trap();
    return 0;
}
