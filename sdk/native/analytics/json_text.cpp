#include "sdk/native/analytics/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Quillfern::Native::JsonText {

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += code;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void AppendNumber(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void AppendNumber(std::string& out, std::uint64_t value) {
    out += std::to_string(value);
}

namespace {

template <typename F>
void AppendFloating(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> buffer{};
    // Shortest text that reads back to the same value, as the invariant
    // culture's default form does.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // Exponents read as E+XX in the invariant form.
    if (auto e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        if (e + 1 < text.size() && text[e + 1] != '-' && text[e + 1] != '+') text.insert(e + 1, "+");
    }
    out += text;
}

}  // namespace

void AppendNumber(std::string& out, double value) {
    AppendFloating(out, value);
}

void AppendNumber(std::string& out, float value) {
    AppendFloating(out, value);
}

std::string FormatDate(std::chrono::sys_seconds time) {
    return Engine::DateTime::FromUnixMilliseconds(time.time_since_epoch().count() * 1000).ToInvariantString();
}

std::string FormatDate(const Engine::DateTime& time) {
    return time.ToInvariantString();
}

std::string RemoveInvalidJsonFieldSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\b' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\\') continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace Quillfern::Native::JsonText
