/*
 * Decides which header names and values are acceptable and stores headers in a vector searched
 * linearly without regard to case. Set and Find share one comparison, so a name found in any
 * spelling is also the one replaced.
 */
#include "engine/net/http_headers.h"

#include <cctype>

namespace Engine {

namespace {
bool IsTokenChar(unsigned char c) {
    // isalnum depends on the locale and may accept bytes above 0x7F, so those are turned away
    // here.
    if (std::isalnum(c) != 0) {
        return c < 0x80;
    }
    switch (c) {
        case '!':
        case '#':
        case '$':
        case '%':
        case '&':
        case '\'':
        case '*':
        case '+':
        case '-':
        case '.':
        case '^':
        case '_':
        case '`':
        case '|':
        case '~':
            return true;
        default:
            return false;
    }
}
}  // namespace

bool IsHttpToken(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!IsTokenChar(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// An empty value passes. CR or LF would end the header line early and let the rest be read as
// another header.
bool IsSafeHeaderValue(std::string_view value) {
    for (const char c : value) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return false;
        }
    }
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

void HttpHeaderList::Set(std::string name, std::string value) {
    for (auto& item : _items) {
        if (EqualsIgnoreCase(item.first, name)) {
            item.second = std::move(value);
            return;
        }
    }
    _items.emplace_back(std::move(name), std::move(value));
}

const std::string* HttpHeaderList::Find(std::string_view name) const {
    for (const auto& item : _items) {
        if (EqualsIgnoreCase(item.first, name)) {
            // Points into the list, so it is good only until the next Set, which may move the
            // items.
            return &item.second;
        }
    }
    return nullptr;
}

}  // namespace Engine
