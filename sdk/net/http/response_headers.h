#pragma once
// Lookup of response headers by name. Header names are case-insensitive and
// proxies change their case, so every reader of a response header asks here.

#include <map>
#include <string>
#include <string_view>

namespace Quillfern::Backend {

// The value of the header named `name` in any letter case, or null. A name
// spelled exactly as asked wins over other spellings of it.
[[nodiscard]] const std::string* FindHeader(const std::map<std::string, std::string>& headers, std::string_view name);

}  // namespace Quillfern::Backend
