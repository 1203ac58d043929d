/*
 * Appends encoded key and value pairs to the stored address, with a flag that remembers whether a
 * pair has been added and so picks the separator.
 */
#include "sdk/liveops/resources/utils/url_builder.h"

namespace LiveOps {

namespace {

// Works on bytes, so a multi-byte character becomes several escapes. "&" is 0x26: the high half
// gives "2", the low half "6", hence "%26".
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // A negative char would shift to a negative index into Hex, so the byte is made unsigned
        // first.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
            continue;
        }
        out += '%';
        out += Hex[byte >> 4];
        out += Hex[byte & 0x0F];
    }
}

}  // namespace

UrlBuilder& UrlBuilder::AddParameter(std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) return *this;
    _url += _isParameter ? '&' : '?';
    AppendEncoded(_url, key);
    _url += '=';
    AppendEncoded(_url, value);
    _isParameter = true;
    return *this;
}

}  // namespace LiveOps
