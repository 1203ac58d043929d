/*
 * Builds the size tag with std::to_chars, which ignores the locale.
 */
#include "sdk/core/extensions/object_ext.h"

#include <charconv>

namespace Quillfern::Extensions {

std::string SystemObjectExt::ToStringSized(std::string_view text, float size) {
    char number[32];
    auto [end, error] = std::to_chars(number, number + sizeof number, size);
    // to_chars writes no terminator, so `end` marks the length.
    const std::string sizeText = error == std::errc() ? std::string(number, end) : std::string("0");
    return "<size=" + sizeText + ">" + std::string(text) + "</size>";
}

}  // namespace Quillfern::Extensions
