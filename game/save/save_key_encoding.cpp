#include "game/save/save_key_encoding.h"

#include <cstdint>
#include <cstdio>

namespace Harrowdeck::Core::Data {

namespace {

bool KeepsByte(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;  // control characters and NUL
    if (c == '/' || c == '\\' || c == '%') return false;
    return true;  // printable ASCII and the bytes of UTF-8 sequences
}

void AppendEscaped(std::string& out, unsigned char c) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned>(c));
    out += buf;
}

std::uint64_t Fnv1a64(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string SaveKeyEncoding::ToFileName(std::string_view key) {
    if (key == "." || key == "..") {
        std::string out;
        for (unsigned char c : key) AppendEscaped(out, c);
        return out;
    }
    std::string out;
    out.reserve(key.size());
    for (unsigned char c : key) {
        if (KeepsByte(c)) {
            out += static_cast<char>(c);
        } else {
            AppendEscaped(out, c);
        }
    }
    if (out.size() <= MaxFileNameLength) return out;

    // Keep a prefix that does not split an escape, then the hash of the key.
    char hash[24];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(Fnv1a64(key)));
    std::size_t cut = MaxFileNameLength - std::char_traits<char>::length(hash);
    for (std::size_t back = 1; back <= 2 && back <= cut; ++back) {
        if (out[cut - back] == '%') {
            cut -= back;
            break;
        }
    }
    // Do not end inside a UTF-8 sequence either.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    out += hash;
    return out;
}

}  // namespace Harrowdeck::Core::Data
