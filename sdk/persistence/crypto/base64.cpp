/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, sizing the buffers
 * beforehand and correcting the length afterwards.
 */
#include "sdk/persistence/crypto/base64.h"

#include <openssl/evp.h>

namespace Quillfern::Crypto::Base64 {

std::string Encode(const std::vector<uint8_t>& bytes) {
    // Every started group of 3 bytes takes 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // OpenSSL also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::vector<uint8_t> Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw FormatException("The input is not a valid Base-64 string: its length is not a multiple of 4.");
    }
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) {
        throw FormatException("The input is not a valid Base-64 string.");
    }
    // EVP_DecodeBlock keeps the padding's zero bytes; drop one per "=".
    size_t padding = 0;
    // "TQ==" decodes to 3 bytes, and its two "=" cut that to 1.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) {
        ++padding;
    }
    if (padding > 2) {
        throw FormatException("The input is not a valid Base-64 string.");
    }
    out.resize(static_cast<size_t>(written) - padding);
    return out;
}

}  // namespace Quillfern::Crypto::Base64
