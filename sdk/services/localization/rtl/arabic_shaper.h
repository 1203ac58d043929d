#pragma once
// Arabic text shaping (FriBidi): joining forms, vowel marks dropped, digits
// 0-9 optionally as Arabic-Indic digits (U+0660..U+0669). The result stays in
// logical order; the text engine orders right-to-left runs when it lays out.

#include <string>

namespace Quillfern::Localization {

struct ArabicShaper {
    // With `keepTags`, rich-text tags ("<...>") pass through untouched and only the text between them is shaped.
    // `reverse` asked for visual order once and is kept for the callers: it changes nothing now, since the text
    // engine orders the text itself and a pre-ordered text would be turned around twice.
    static std::string Shape(const std::string& text, bool keepTashkeel, bool useHinduDigits, bool reverse,
                             bool keepTags);
    static std::u32string ToUtf32(const std::string& text);
    static std::string ToUtf8(const std::u32string& text);
};

}  // namespace Quillfern::Localization
