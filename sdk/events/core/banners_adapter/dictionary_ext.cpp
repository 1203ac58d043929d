/*
 * Renders maps of either value type through one shared template, so both overloads give the same
 * text format.
 */
#include "sdk/events/core/banners_adapter/dictionary_ext.h"

#include <fmt/format.h>

namespace Quillfern::Events::Core {

namespace {

template <typename T>
std::string Join(const std::map<std::string, T>* map) {
    std::string text;
    if (!map) return text;
    for (const auto& [key, value] : *map) {
        // Even a pair with empty key and value adds ":", so the text is empty only before the
        // first pair.
        if (!text.empty()) text += ',';
        text += fmt::format("{0}:{1}", key, value);
    }
    return text;
}

}  // namespace

std::string DictionaryExt::FormatToString(const std::map<std::string, std::string>* map) {
    return Join(map);
}

std::string DictionaryExt::FormatToString(const std::map<std::string, std::uint32_t>* map) {
    return Join(map);
}

}  // namespace Quillfern::Events::Core
