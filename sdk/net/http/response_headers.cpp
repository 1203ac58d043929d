/*
 * Looks a header up by exact spelling, then by a scan that ignores case; the returned pointer
 * refers into the caller's map.
 */
#include "sdk/net/http/response_headers.h"

#include "engine/net/http_headers.h"

namespace Quillfern::Backend {

const std::string* FindHeader(const std::map<std::string, std::string>& headers, std::string_view name) {
    if (const auto exact = headers.find(std::string(name)); exact != headers.end()) return &exact->second;
    // Among several other spellings the first in map order wins.
    for (const auto& [key, value] : headers) {
        if (Engine::EqualsIgnoreCase(key, name)) return &value;
    }
    return nullptr;
}

}  // namespace Quillfern::Backend
