#pragma once
// Text helpers of the framework's analytics: merging maps and writing them
// as "key:value,key:value".

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quillfern::Events::Core {

struct DictionaryExt {
    // Adds each pair of `source` whose key `target` does not hold (existing
    // keys keep their value); a null target or source changes nothing.
    // Answers the target.
    template <typename T>
    static std::map<std::string, T>* AddRange(std::map<std::string, T>* target,
                                              const std::map<std::string, T>* source) {
        if (!target || !source) return target;
        for (const auto& [key, value] : *source) target->try_emplace(key, value);
        return target;
    }

    // "key:value" for each pair (in key order) joined with ","; a null or
    // empty map gives "".
    [[nodiscard]] static std::string FormatToString(const std::map<std::string, std::string>* map);
    [[nodiscard]] static std::string FormatToString(const std::map<std::string, std::uint32_t>* map);
};

struct StringExt {
    [[nodiscard]] static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    [[nodiscard]] static bool IsNullOrEmpty(const char* text) { return !text || !*text; }
};

}  // namespace Quillfern::Events::Core
