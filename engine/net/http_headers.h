#pragma once
// Header helpers shared by the HTTP client and its users: token checks and a
// case-insensitive header list that keeps the first spelling of each name.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// True for an RFC 7230 token: one or more of the letters, digits and
// !#$%&'*+-.^_`|~ characters.
[[nodiscard]] bool IsHttpToken(std::string_view name);
// True when a header value holds no CR, LF or NUL.
[[nodiscard]] bool IsSafeHeaderValue(std::string_view value);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Request headers in the order first set; setting a name again (in any case)
// replaces its value and keeps its place.
class HttpHeaderList {
public:
    void Set(std::string name, std::string value);
    [[nodiscard]] const std::string* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Items() const { return _items; }

private:
    std::vector<std::pair<std::string, std::string>> _items;
};

}  // namespace Engine
