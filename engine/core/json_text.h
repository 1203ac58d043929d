#pragma once
// Text members of JSON from outside, where a node may be of any kind.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// The text member `key` of `node`, or `fallback` where the node is not an
// object or the member is missing or not a text.
inline std::string JsonTextField(const nlohmann::json& node, std::string_view key, std::string_view fallback = {}) {
    if (!node.is_object()) return std::string(fallback);
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

}  // namespace Engine
